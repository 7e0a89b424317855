// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where the game's picture lies on an output of any shape: as large as fits
// below the strip at the top (the menu bar of a window), at the game's own
// proportions, centred, with black bars on the sides left over.
#include "shell/Device.h"

namespace tovi::shell {

struct GameArea {
    Rect rect; // in output pixels

    // The output is outputWidth x outputHeight pixels; the strip takes `top`.
    static GameArea fit(int gameWidth, int gameHeight, int outputWidth, int outputHeight, int top);

    // Drawn at the game's own size, no scaling at all.
    bool unscaled(int gameWidth, int gameHeight) const;
    // A whole multiple of the game's size: sampling the nearest texel keeps
    // pixels and text sharp; any other size needs linear sampling.
    bool wholeMultiple(int gameWidth, int gameHeight) const;
};

} // namespace tovi::shell
