// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/play/enemies/BirdEnemy.h"

#include <cmath>
#include <memory>

#include "game/draw/SpriteDrawing.h"
#include "game/play/Roll.h"
#include "game/play/enemies/EnemyTask.h"
#include "game/play/enemies/FallingItem.h"
#include "game/play/shots/Bullet.h"
#include "game/scenes/Game.h"

namespace kerbloom {
namespace {

// Factor that converts degrees to radians.
constexpr float kRadiansPerDegree = 0.017453292f;

} // namespace

BirdEnemy::BirdEnemy(Game& owner) : Enemy(owner, kBirdLayer), record(owner.sprites[birdSheet])
{
    // The fade is only advanced once the bird has been shot; its value becomes the alpha in draw.
    fade.set(255, 0, 500);
    // The crossing takes 5000 to 9999 ms.
    const int duration = 5000 + roll(5000);
    // This draws one raw generator output directly. An odd output flies the bird from -16 to 656
    // on sprite row 0; an even one flies it back the other way on row 1.
    if (tovi::Random::global().next() & 1) {
        x.set(-16.0f, 656.0f, duration);
        row = 0;
    } else {
        x.set(656.0f, -16.0f, duration);
        row = 1;
    }
    // The phase sweeps 360 to 1439 degrees past theta0, so every bird bobs through at least one
    // full cosine cycle while crossing.
    const float theta0 = static_cast<float>(roll(360)) * kRadiansPerDegree;
    const float theta1 = theta0 + static_cast<float>(360 + roll(1080)) * kRadiansPerDegree;
    phase.set(theta0, theta1, duration);
    // The amplitude is 0 to 99 and baseY is 16 to 259. The initial y uses the same formula as
    // update, so the first frame does not jump.
    amplitude = static_cast<float>(roll(100));
    baseY = static_cast<float>(16 + roll(244));
    y = baseY + std::cos(theta0) * amplitude;
}

bool BirdEnemy::update(int dt)
{
    // During a time stop even a shot bird's fade is paused.
    if (timeStopped)
        return false;
    // A shot bird stays where it was hit and is removed once its fade ends.
    if (state == Shot) {
        fade.advance(dt);
        return fade.done();
    }
    wings.advance(dt);
    x.advance(dt);
    phase.advance(dt);
    y = std::cos(phase.current) * amplitude + baseY;
    return x.done();
}

void BirdEnemy::draw(tovi::shell::SpriteBatch& batch)
{
    // The fade is placed in the top byte as alpha over white. For example, a fade of 128 gives
    // 0x80FFFFFF.
    const tovi::shell::Colour colour =
        state == Flying ? tovi::shell::kWhite : static_cast<tovi::shell::Colour>(fade.current) * 0x1000000u + 0xFFFFFFu;
    drawSpriteFrame(batch, record, wings.current, row, x.current, y, colour);
}

bool BirdEnemy::hitTest(float px, float py) const
{
    // A shot bird cannot be hit again, so later shots go to whatever lies behind it.
    return state == Flying && withinReach(x.current, y, px, py);
}

void BirdEnemy::accept(Bullet& bullet)
{
    bullet.hitBird(*this);
}

void BirdEnemy::shoot()
{
    state = Shot;
    // The item is appended at the end of the list; the next update's sort moves it to the front
    // layer.
    owner.enemyTask.addEnemy(std::make_unique<FallingItem>(owner, x.current, y));
}

} // namespace kerbloom
