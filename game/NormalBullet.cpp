/*
 * A normal shot drawn scaled about its centre, which resolves what it meets at its key: an item is
 * collected toward the key's position, a bird is shot, a nurse leaves and a walker is stopped. A
 * miss leaves a mark, clears the key's cover cell and sometimes drops an item.
 */
#include "game/NormalBullet.h"

#include <memory>

#include "game/BirdEnemy.h"
#include "game/CoverCells.h"
#include "game/EnemyTask.h"
#include "game/Game.h"
#include "game/HitResolution.h"
#include "game/ItemEnemy0.h"
#include "game/KeyLayout.h"
#include "game/NormalEnemy.h"
#include "game/NurseEnemy.h"
#include "game/Roll.h"
#include "game/SpriteDrawing.h"

namespace kerbloom {

NormalBullet::NormalBullet(Game& owner, int key) : FlyingBullet(owner, owner.sprites[shotSprite], key, 100) {}

void NormalBullet::draw(tovi::dx::SpriteBatch& batch)
{
    batch.setTransform(tovi::dx::scaling(scale.current, scale.current, 1.0f) *
                       tovi::dx::translation(x.current, y.current, 0.0f));
    batch.draw(*record.texture, &record.rect, record.centreRef(), nullptr, tovi::dx::kWhite);
    // Resetting the transform keeps later sprites in the batch from being scaled or moved.
    resetSpriteTransform(batch);
}

void NormalBullet::hitItem(ItemEnemy& item)
{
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

void NormalBullet::hitNormal(NormalEnemy& walker)
{
    // Only a walking walker plays the shot effect, stops, is marked and drains 10; one already
    // stopped drains 3. Either way its wait restarts at 2000 ms.
    if (walker.walking) {
        owner.sound().playEffect(9);
        walker.walking = 0;
        walker.mark = NormalEnemy::ShotMark;
        drainLife(owner, 10);
    } else {
        drainLife(owner, 3);
    }
    walker.waitTimer = 0;
    walker.wait = 2000;
}

void NormalBullet::miss()
{
    owner.hitMarkTask.addShotMark(key);
    clearCell(owner, key);
    // A roll of 0 out of 16 adds an item at the key's field position.
    if (roll(16) == 0)
        owner.enemyTask.addEnemy(
            std::make_unique<ItemEnemy0>(owner, static_cast<float>(keyX[key]), static_cast<float>(keyY[key])));
}

} // namespace kerbloom
