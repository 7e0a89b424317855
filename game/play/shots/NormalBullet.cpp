// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/play/shots/NormalBullet.h"

#include <memory>

#include "content/SoundSlot.h"
#include "game/draw/SpriteDrawing.h"
#include "game/play/CoverCells.h"
#include "game/play/HitResolution.h"
#include "game/play/KeyLayout.h"
#include "game/play/Roll.h"
#include "game/play/enemies/BirdEnemy.h"
#include "game/play/enemies/EnemyTask.h"
#include "game/play/enemies/NurseEnemy.h"
#include "game/play/enemies/ThrownItem.h"
#include "game/play/enemies/Walker.h"
#include "game/scenes/Game.h"

namespace kerbloom {

// A normal shot flies in 100 ms, half the health shot's flight.
NormalBullet::NormalBullet(Game& owner, int key) : FlyingBullet(owner, owner.sprites[shotSprite], key, 100) {}

void NormalBullet::draw(tovi::shell::SpriteBatch& batch)
{
    // The transform combines the ramp's current scale with a move to the current point. It is
    // reset after the draw so that later sprites are not drawn through it.
    batch.setTransform(tovi::shell::scaling(scale.current, scale.current, 1.0f) *
                       tovi::shell::translation(x.current, y.current, 0.0f));
    batch.draw(*record.texture, &record.rect, record.centreRef(), nullptr, tovi::shell::kWhite);
    resetSpriteTransform(batch);
}

void NormalBullet::hitItem(ItemEnemy& item)
{
    // The item is collected at the key's position. Hits are only resolved once the flight has
    // ended, and by then that is where the bullet stands.
    item.collect(static_cast<float>(keyX[key]), static_cast<float>(keyY[key]));
}

void NormalBullet::hitBird(BirdEnemy& bird)
{
    bird.shoot();
}

void NormalBullet::hitNurse(NurseEnemy& nurse)
{
    nurse.leave(0);
}

void NormalBullet::hitWalker(Walker& walker)
{
    // A walking walker is stopped, marked as shot and costs 10 life, with a sound. A walker that
    // is already stopped costs only 3. Either way its wait restarts at 2000 from a zeroed timer.
    if (walker.walking) {
        owner.sound().playEffect(content::walkerShotSound);
        walker.walking = 0;
        walker.mark = Walker::ShotMark;
        drainLife(owner, 10);
    } else {
        drainLife(owner, 3);
    }
    walker.waitTimer = 0;
    walker.wait = 2000;
}

// A shot that reaches an empty key leaves a shot mark and wears away one cover cell. Then, when
// roll(16) returns 0, a ThrownItem appears at the key's position and joins the enemies.
void NormalBullet::miss()
{
    owner.hitMarkTask.addShotMark(key);
    clearCell(owner, key);
    if (roll(16) == 0)
        owner.enemyTask.addEnemy(
            std::make_unique<ThrownItem>(owner, static_cast<float>(keyX[key]), static_cast<float>(keyY[key])));
}

} // namespace kerbloom
