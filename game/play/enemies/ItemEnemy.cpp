// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/play/enemies/ItemEnemy.h"

#include "content/SoundSlot.h"
#include "game/draw/SpriteDrawing.h"
#include "game/play/HitResolution.h"
#include "game/play/Roll.h"
#include "game/play/shots/Bullet.h"
#include "game/scenes/Game.h"

namespace kerbloom {
namespace {

// Rain maps to rainIcon, Health to healthIcon, and every other kind to timeIcon.
SpriteName iconOf(int kind)
{
    return kind == ItemEnemy::Rain ? rainIcon : kind == ItemEnemy::Health ? healthIcon : timeIcon;
}

} // namespace

// kind is declared before iconRecord, so it is rolled (0 to 2) before iconOf reads it. Reordering
// those members would read an unset kind.
ItemEnemy::ItemEnemy(Game& owner)
    : Enemy(owner, kItemLayer), boxRecord(owner.sprites[itemBox]), kind(roll(3)),
      iconRecord(owner.sprites[iconOf(kind)])
{
    // Placeholder one-millisecond ramps; collect replaces them.
    flyX.set(0.0f, 0.0f, 1);
    flyY.set(0.0f, 0.0f, 1);
}

// Items keep moving while time is stopped.
bool ItemEnemy::update(int dt)
{
    // Until it is collected, the subclass's move drives the item and decides when it leaves.
    if (!collected)
        return move(dt);
    flyX.advance(dt);
    flyY.advance(dt);
    if (!flyX.done())
        return false;
    // The stock grows only when the flight ends, and the item is removed in the same update.
    addStock(owner, kind);
    return true;
}

void ItemEnemy::draw(tovi::shell::SpriteBatch& batch)
{
    if (collected)
        drawSprite(batch, iconRecord, flyX.current, flyY.current);
    else
        drawSprite(batch, boxRecord, x, y);
}

bool ItemEnemy::hitTest(float px, float py) const
{
    // A collected item can no longer be hit.
    return !collected && withinReach(x, y, px, py);
}

void ItemEnemy::accept(Bullet& bullet)
{
    bullet.hitItem(*this);
}

void ItemEnemy::collect(float fromX, float fromY)
{
    owner.sound().playEffect(content::pageSound);
    collected = 1;
    // The flight takes 600 ms to x 57. The y target depends on kind: Rain goes to 369, Health to
    // 403 and Time to 437.
    flyX.set(fromX, 57.0f, 600);
    flyY.set(fromY, 369.0f + 34.0f * static_cast<float>(kind), 600);
}

} // namespace kerbloom
