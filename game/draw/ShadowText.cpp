// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/draw/ShadowText.h"

#include "shell/Device.h"

namespace kerbloom {

void drawShadowText(tovi::shell::SpriteBatch& batch, tovi::shell::Font& font, int x, int y, std::string_view cp932)
{
    // Black goes first, one pixel right and down, so the white copy drawn next covers it except
    // along its lower-right edge.
    font.drawText(batch, cp932, x + 1, y + 1, tovi::shell::kOpaqueBlack);
    font.drawText(batch, cp932, x, y, tovi::shell::kWhite);
}

} // namespace kerbloom
