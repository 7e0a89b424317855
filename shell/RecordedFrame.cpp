// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/RecordedFrame.h"

namespace tovi::shell {

bool RecordedFrame::begin()
{
    sprites_.clear();
    transform_ = Matrix::identity();
    return true;
}

// Defaults are written out, so that a sprite drawn with them and one drawn
// with the same values spelled out compare equal.
void RecordedFrame::draw(const Texture& texture, const Rect* source, const Vec3* centre, const Vec3* position,
                         Colour colour)
{
    sprites_.push_back({&texture, texture.revision(), source ? *source : Rect{0, 0, texture.width(), texture.height()},
                        centre ? *centre : Vec3{}, position ? *position : Vec3{}, colour, transform_});
}

void RecordedFrame::drawThrough(SpriteBatch& batch) const
{
    for (const Sprite& sprite : sprites_) {
        if (!(batch.transform() == sprite.transform))
            batch.setTransform(sprite.transform);
        batch.draw(*sprite.texture, &sprite.source, &sprite.centre, &sprite.position, sprite.colour);
    }
    batch.setTransform(Matrix::identity());
}

} // namespace tovi::shell
