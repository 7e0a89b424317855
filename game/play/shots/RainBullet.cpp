// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/play/shots/RainBullet.h"

#include "game/draw/SpriteDrawing.h"
#include "game/play/CoverCells.h"
#include "game/play/HitResolution.h"
#include "game/play/KeyLayout.h"
#include "game/play/enemies/NurseEnemy.h"
#include "game/play/enemies/Walker.h"
#include "game/scenes/Game.h"

namespace kerbloom {

RainBullet::RainBullet(Game& owner, int key)
    : Bullet(owner, owner.sprites[rainSprite], key), x(static_cast<float>(keyX[key])), y(static_cast<float>(keyY[key]))
{
}

// The frame that ends the rain resolves no hit.
bool RainBullet::update(int dt)
{
    elapsed += static_cast<uint32_t>(dt);
    if (elapsed < static_cast<uint32_t>(duration)) {
        resolveHit(owner, key, *this);
        return false;
    }
    elapsed -= static_cast<uint32_t>(duration);
    clearBlock(owner, key);
    return true;
}

void RainBullet::draw(tovi::shell::SpriteBatch& batch)
{
    drawSprite(batch, record, x, y);
}

void RainBullet::hitNurse(NurseEnemy& nurse)
{
    nurse.leave(0);
}

// Only a walking walker loses life; holding it in place means it loses it once.
void RainBullet::hitWalker(Walker& walker)
{
    if (walker.walking)
        drainLife(owner, 10);
    walker.wait = 2000;
    walker.waitTimer = 0;
    walker.walking = 0;
}

} // namespace kerbloom
