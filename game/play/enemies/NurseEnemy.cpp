// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/play/enemies/NurseEnemy.h"

#include <memory>

#include "content/SoundSlot.h"
#include "game/draw/SpriteDrawing.h"
#include "game/play/CoverCells.h"
#include "game/play/FieldMotion.h"
#include "game/play/KeyLayout.h"
#include "game/play/Roll.h"
#include "game/play/enemies/EnemyTask.h"
#include "game/play/enemies/ThrownItem.h"
#include "game/play/shots/Bullet.h"
#include "game/scenes/Game.h"

namespace kerbloom {

// The target key is rolled in the initializer, before the body's rolls.
NurseEnemy::NurseEnemy(Game& owner) : Enemy(owner, kNurseLayer), record(owner.sprites[nurseSheet]), key(roll(kKeyCount))
{
    fade.set(255, 0, 500);
    // She starts on the perimeter point found for her key. headingOf takes the target first and
    // the origin second, as in Walker::startWalk.
    const FieldPoint start = perimeterPoint(keyX[key], keyY[key]);
    const Heading heading = headingOf(keyX[key], keyY[key], start.x, start.y);
    direction = heading.direction;
    angle = heading.angle;
    // Both ramps share one duration of 5000 to 9999 ms, so she reaches the key on both axes
    // together.
    const int duration = 5000 + roll(5000);
    x.set(static_cast<float>(start.x), static_cast<float>(keyX[key]), duration);
    y.set(static_cast<float>(start.y), static_cast<float>(keyY[key]), duration);
}

bool NurseEnemy::update(int dt)
{
    // A time stop also pauses the tending timer and the leaving fade.
    if (timeStopped)
        return false;
    switch (state) {
    case Approaching:
        walk.advance(dt);
        x.advance(dt);
        y.advance(dt);
        // Arrival is judged on x alone; y was given the same duration and receives the same dt.
        if (x.done()) {
            owner.sound().playEffect(content::nurseSound);
            state = Tending;
            waitTimer = 0;
        }
        return false;
    case Tending:
        return tend(dt);
    // This branch handles Leaving: she fades for 500 ms, then is removed.
    default:
        fade.advance(dt);
        return fade.done();
    }
}

bool NurseEnemy::tend(int dt)
{
    waitTimer += dt;
    // After 3000 ms of tending, the key gets a restore mark, the cover under it is restored, and
    // the nurse is removed at once without fading.
    if (waitTimer >= wait) {
        waitTimer -= wait;
        owner.hitMarkTask.addRestoreMark(key);
        restoreBlock(owner, key);
        return true;
    }
    idle.advance(dt);
    return false;
}

void NurseEnemy::draw(tovi::shell::SpriteBatch& batch)
{
    switch (state) {
    case Leaving:
        drawSpriteFrame(batch, record, 1, 1, x.current, y.current,
                        static_cast<tovi::shell::Colour>(fade.current) * 0x1000000u + 0xFFFFFFu);
        break;
    case Approaching:
        drawSpriteFrameRotated(batch, record, walk.current, direction, x.current, y.current, angle, true);
        break;
    default:
        drawSpriteFrame(batch, record, 1, idle.current, x.current, y.current, tovi::shell::kWhite);
        break;
    }
}

bool NurseEnemy::hitTest(float px, float py) const
{
    // She can be hit while approaching or tending, but not while leaving.
    return state != Leaving && withinReach(x.current, y.current, px, py);
}

void NurseEnemy::accept(Bullet& bullet)
{
    bullet.hitNurse(*this);
}

// Each ThrownItem rolls its own kind and sideways speed, in creation order. A count of 0 drops
// nothing.
void NurseEnemy::leave(int items)
{
    state = Leaving;
    for (int i = 0; i < items; ++i)
        owner.enemyTask.addEnemy(std::make_unique<ThrownItem>(owner, x.current, y.current));
}

} // namespace kerbloom
