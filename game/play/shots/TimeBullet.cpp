// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/play/shots/TimeBullet.h"

#include "content/SoundSlot.h"
#include "game/draw/SpriteDrawing.h"
#include "game/play/enemies/EnemyTask.h"
#include "game/scenes/Game.h"

namespace kerbloom {

// It has no key: it never lands.
TimeBullet::TimeBullet(Game& owner) : Bullet(owner, owner.sprites[clockSprite], -1)
{
    // The clock fades from alpha 255 to 0 over 3000 ms, and that fade is the whole length of the
    // stop. The music stops and both flags are set here, so the freeze starts on the frame the
    // shot is launched.
    fade.set(255, 0, 3000);
    owner.sound().stopSound(content::stageMusic);
    owner.bulletTask.timeStopActive = true;
    timeStopped = true;
}

bool TimeBullet::update(int dt)
{
    fade.advance(dt);
    // Time stays stopped while the fade runs. Once it ends, the music restarts and both flags
    // clear on the same frame.
    if (!fade.done())
        return false;
    owner.sound().playMusic(content::stageMusic);
    owner.bulletTask.timeStopActive = false;
    timeStopped = false;
    return true;
}

void TimeBullet::draw(tovi::shell::SpriteBatch& batch)
{
    // The clock is drawn at a fixed point, 320 by 150, with the fade as its alpha.
    drawSpriteAlpha(batch, record, fade.current, 320, 150);
}

} // namespace kerbloom
