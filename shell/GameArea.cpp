// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/GameArea.h"

#include <algorithm>
#include <cstdint>

namespace tovi::shell {

GameArea GameArea::fit(int gameWidth, int gameHeight, int outputWidth, int outputHeight, int top)
{
    // These are 64-bit so that room times game size cannot overflow; a room of zero or less counts
    // as 1 pixel.
    const int64_t roomWidth = std::max(outputWidth, 1);
    const int64_t roomHeight = std::max(outputHeight - top, 1);
    // Whichever side runs out first sets the scale; integers keep it exact.
    int64_t width = roomWidth;
    // Example: a 640x480 game on a 1920x1080 output with top 20 has room 1920x1060; height 1440 is
    // too tall, so height becomes 1060, width 1413, left 253 and y 20.
    int64_t height = roomWidth * gameHeight / gameWidth;
    if (height > roomHeight) {
        height = roomHeight;
        width = roomHeight * gameWidth / gameHeight;
    }
    const auto left = static_cast<int32_t>((roomWidth - width) / 2);
    const auto y = static_cast<int32_t>(top + (roomHeight - height) / 2);
    return {{left, y, left + static_cast<int32_t>(width), y + static_cast<int32_t>(height)}};
}

bool GameArea::unscaled(int gameWidth, int gameHeight) const
{
    return rect.width() == gameWidth && rect.height() == gameHeight;
}

bool GameArea::wholeMultiple(int gameWidth, int gameHeight) const
{
    // A factor of 0, from an area narrower than the game, fails; both sides must equal the same
    // factor times the game's size.
    const int factor = rect.width() / gameWidth;
    return factor >= 1 && rect.width() == factor * gameWidth && rect.height() == factor * gameHeight;
}

} // namespace tovi::shell
