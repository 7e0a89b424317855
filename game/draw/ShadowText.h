// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Text with a one-pixel black shadow, as every text of the game is drawn.
#include <string_view>

namespace tovi::shell {
class Font;
class SpriteBatch;
} // namespace tovi::shell

namespace kerbloom {

// CP932 text from its top-left point; line feeds start new lines.
void drawShadowText(tovi::shell::SpriteBatch& batch, tovi::shell::Font& font, int x, int y, std::string_view cp932);

} // namespace kerbloom
