// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/draw/SmallText.h"

#include "shell/Matrix.h"

namespace kerbloom {
namespace {

// In the face's own pixels, so that it stays one screen pixel when halved.
constexpr int kShadowOffset = 2;
constexpr float kHalfCell = 17;

} // namespace

float smallTextWidth(std::string_view utf8, const SmallTextStyle& style)
{
    float cells = 0;
    for (const unsigned char byte : utf8) {
        if (byte < 0x80)
            cells += 1;
        else if ((byte & 0xC0) != 0x80) // the first byte of a wider character
            cells += 2;
    }
    return cells * kHalfCell * style.scale;
}

void drawSmallText(tovi::shell::SpriteBatch& batch, tovi::shell::Font& font, float x, float y, std::string_view utf8,
                   const SmallTextStyle& style)
{
    batch.setTransform(tovi::shell::scaling(style.scale, style.scale, 1) * tovi::shell::translation(x, y, 0));
    if ((style.shadow >> 24) != 0)
        font.drawUtf8(batch, utf8, kShadowOffset, kShadowOffset, style.shadow);
    font.drawUtf8(batch, utf8, 0, 0, style.colour);
    batch.setTransform(tovi::shell::Matrix::identity());
}

} // namespace kerbloom
