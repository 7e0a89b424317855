// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// UTF-8 text drawn smaller than the game's 34-pixel face, with a shadow: the
// signs and labels the game adds over its own pictures.
#include <string_view>

#include "shell/Device.h"

namespace kerbloom {

struct SmallTextStyle {
    float scale = 0.5f;
    tovi::shell::Colour colour = tovi::shell::kWhite;
    tovi::shell::Colour shadow = tovi::shell::kOpaqueBlack; // none when transparent
};

// The width of a line of the monospaced face at the style's scale: a
// half-width cell for ASCII, a full one for anything else.
float smallTextWidth(std::string_view utf8, const SmallTextStyle& style);

// The text's top-left corner at (x, y); the batch's transform is identity
// again afterwards.
void drawSmallText(tovi::shell::SpriteBatch& batch, tovi::shell::Font& font, float x, float y, std::string_view utf8,
                   const SmallTextStyle& style);

} // namespace kerbloom
