// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/play/shots/FlyingBullet.h"

#include "game/play/HitResolution.h"
#include "game/play/KeyLayout.h"
#include "game/scenes/Game.h"

namespace kerbloom {

// The flight time sets the speed. Each coordinate ramps from the launch point to the key's
// position over flightMs. The scale ramps from 1.0 to 0.7 over the same time, so the three ramps
// are set to end together.
FlyingBullet::FlyingBullet(Game& owner, const SpriteRecord& record, int key, int flightMs) : Bullet(owner, record, key)
{
    x.set(kLaunchX, static_cast<float>(keyX[key]), flightMs);
    y.set(kLaunchY, static_cast<float>(keyY[key]), flightMs);
    scale.set(1.0f, 0.7f, flightMs);
}

bool FlyingBullet::update(int dt)
{
    x.advance(dt);
    y.advance(dt);
    scale.advance(dt);
    // Only x is tested for the end of the flight, because all three ramps were set with the same
    // flightMs and each receives the same dt.
    if (!x.done())
        return false;
    // The in-flight flag clears on the landing frame, so keys can launch again afterwards. When
    // resolveHit reports that nothing was hit, the landing counts in the tally as a shot on cover.
    owner.bulletTask.shotInFlight = false;
    if (!resolveHit(owner, key, *this))
        ++owner.stageProgress.tally.onCover;
    // Returning true tells the caller this bullet has finished.
    return true;
}

} // namespace kerbloom
