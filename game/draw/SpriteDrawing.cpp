// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/draw/SpriteDrawing.h"

namespace kerbloom {

using tovi::shell::Matrix;
using tovi::shell::Rect;
using tovi::shell::Vec3;

namespace {

// centreRef passes the record's centre only when the record is centred; a record anchored at the
// top-left passes null instead.
void drawAt(SpriteBatch& batch, const SpriteRecord& record, const Rect& source, float x, float y,
            tovi::shell::Colour colour)
{
    const Vec3 position{x, y, 0.0f};
    batch.draw(*record.texture, &source, record.centreRef(), &position, colour);
}

// Draws about the record's centre with the transform carrying the position.
void drawTransformed(SpriteBatch& batch, const SpriteRecord& record, const Rect& source, const Matrix& transform,
                     bool resetAfter)
{
    // The transform stays set on the batch and applies to every later draw until it is reset,
    // which is what resetAfter is for.
    batch.setTransform(transform);
    // No position is passed because the transform carries it, and the centre is passed even for a
    // top-left-anchored record, so the sprite turns about its middle.
    batch.draw(*record.texture, &source, &record.centre, nullptr, tovi::shell::kWhite);
    if (resetAfter)
        resetSpriteTransform(batch);
}

Matrix rotateThenTranslate(float x, float y, float angle)
{
    // Rotation comes first in the product, then translation, the same order SmallText uses for
    // scaling then position, so the sprite turns in place and then moves to (x, y).
    return tovi::shell::rotationZ(angle) * tovi::shell::translation(x, y, 0.0f);
}

} // namespace

void drawSprite(SpriteBatch& batch, const SpriteRecord& record, float x, float y)
{
    drawAt(batch, record, record.rect, x, y, tovi::shell::kWhite);
}

void drawSpriteAlpha(SpriteBatch& batch, const SpriteRecord& record, int alpha, float x, float y)
{
    // Alpha goes in the top byte over white: alpha 128 gives 0x80FFFFFF, a half-transparent sprite
    // with its own colours.
    const auto colour = static_cast<tovi::shell::Colour>(alpha) * 0x1000000u + 0xFFFFFFu;
    drawAt(batch, record, record.rect, x, y, colour);
}

void drawSpriteFrame(SpriteBatch& batch, const SpriteRecord& record, int column, int row, float x, float y,
                     tovi::shell::Colour colour)
{
    // frame picks the cell at that column and row of a sheet of same-sized frames that starts at
    // record.rect.
    drawAt(batch, record, record.frame(column, row), x, y, colour);
}

void drawSpriteRotated(SpriteBatch& batch, const SpriteRecord& record, float x, float y, float angle, bool resetAfter)
{
    drawTransformed(batch, record, record.rect, rotateThenTranslate(x, y, angle), resetAfter);
}

void drawSpriteScaledRotated(SpriteBatch& batch, const SpriteRecord& record, float x, float y, float scale, float angle,
                             bool resetAfter)
{
    // The scaling comes first in the product, so the sprite is scaled about its centre before it
    // is rotated and moved.
    const Matrix transform = tovi::shell::scaling(scale, scale, 1.0f) * rotateThenTranslate(x, y, angle);
    drawTransformed(batch, record, record.rect, transform, resetAfter);
}

void drawSpriteFrameRotated(SpriteBatch& batch, const SpriteRecord& record, int column, int row, float x, float y,
                            float angle, bool resetAfter)
{
    drawTransformed(batch, record, record.frame(column, row), rotateThenTranslate(x, y, angle), resetAfter);
}

void resetSpriteTransform(SpriteBatch& batch)
{
    batch.setTransform(Matrix::identity());
}

} // namespace kerbloom
