/*
 * Makes a bullet that stops time. The constructor stops the stage music, raises both time-stop
 * flags and starts a fade from 255 to 0 over 3000. update advances the fade; when the fade ends,
 * it restarts the music, clears the flags and returns true. draw shows the clock sprite at the
 * fade's current alpha.
 */
#include "game/TimeBullet.h"

#include "game/EnemyTask.h"
#include "game/Game.h"
#include "game/SpriteDrawing.h"

namespace kerbloom {

namespace {
constexpr int kStageMusic = 13;
} // namespace

// It has no key: it never lands.
TimeBullet::TimeBullet(Game& owner) : Bullet(owner, owner.sprites[clockSprite], -1)
{
    fade.set(255, 0, 3000);
    owner.sound().stopSound(kStageMusic);
    owner.bulletTask.timeStopActive = true;
    timeStopped = true;
}

bool TimeBullet::update(int dt)
{
    fade.advance(dt);
    if (!fade.done())
        return false;
    owner.sound().playMusic(kStageMusic);
    owner.bulletTask.timeStopActive = false;
    timeStopped = false;
    return true;
}

void TimeBullet::draw(tovi::dx::SpriteBatch& batch)
{
    drawSpriteAlpha(batch, record, fade.current, 320, 150);
}

} // namespace kerbloom
