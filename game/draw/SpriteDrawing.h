// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The drawing operations every task uses on atlas sprites. Positions are
// screen pixels; colours multiply the texels. The operations that transform
// leave the identity transform behind when asked to (every caller asks).
#include <cstdint>

#include "game/draw/SpriteRecord.h"

namespace kerbloom {

using tovi::shell::SpriteBatch;

void drawSprite(SpriteBatch& batch, const SpriteRecord& record, float x, float y);
void drawSpriteAlpha(SpriteBatch& batch, const SpriteRecord& record, int alpha, float x, float y);
void drawSpriteFrame(SpriteBatch& batch, const SpriteRecord& record, int column, int row, float x, float y,
                     tovi::shell::Colour colour);
void drawSpriteRotated(SpriteBatch& batch, const SpriteRecord& record, float x, float y, float angle, bool resetAfter);
void drawSpriteScaledRotated(SpriteBatch& batch, const SpriteRecord& record, float x, float y, float scale, float angle,
                             bool resetAfter);
void drawSpriteFrameRotated(SpriteBatch& batch, const SpriteRecord& record, int column, int row, float x, float y,
                            float angle, bool resetAfter);
void resetSpriteTransform(SpriteBatch& batch);

} // namespace kerbloom
