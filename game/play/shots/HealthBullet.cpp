// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/play/shots/HealthBullet.h"

#include <algorithm>
#include <cmath>

#include "game/draw/SpriteDrawing.h"
#include "game/play/CoverCells.h"
#include "game/play/KeyLayout.h"
#include "game/play/enemies/NurseEnemy.h"
#include "game/play/enemies/Walker.h"
#include "game/scenes/Game.h"

namespace kerbloom {

// A health shot flies in 200 ms, twice as long as a normal shot. angle is the direction from the
// launch point to the key, taken from atan2(dy, dx) in radians, and it rotates the sprite when
// drawn.
HealthBullet::HealthBullet(Game& owner, int key)
    : FlyingBullet(owner, owner.sprites[healthIcon], key, 200),
      angle(std::atan2(static_cast<float>(keyY[key]) - kLaunchY, static_cast<float>(keyX[key]) - kLaunchX))
{
}

void HealthBullet::draw(tovi::shell::SpriteBatch& batch)
{
    drawSpriteScaledRotated(batch, record, x.current, y.current, scale.current, angle, true);
}

void HealthBullet::hitNurse(NurseEnemy& nurse)
{
    nurse.leave(5);
}

void HealthBullet::hitWalker(Walker& walker)
{
    // life is a reference, so these changes go straight into the stage. A walking walker is
    // stopped, marked healed and gives 50. A walker already stopped gives 8. The cap then applies:
    // at 40 below full, adding 50 ends at full.
    int& life = owner.stageProgress.life;
    if (walker.walking) {
        walker.mark = Walker::HealedMark;
        walker.walking = 0;
        life += 50;
    } else {
        life += 8;
    }
    life = std::min(life, StageProgress::kFullLife);
    walker.wait = 2000;
    walker.waitTimer = 0;
}

void HealthBullet::miss()
{
    // A shot that reaches an empty key shows a restore mark there and rebuilds the block under the
    // key.
    owner.hitMarkTask.addRestoreMark(key);
    restoreBlock(owner, key);
}

} // namespace kerbloom
