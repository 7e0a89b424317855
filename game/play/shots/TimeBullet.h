// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The Enter shot: stops time for 3 s. The stage music falls silent and
// walkers, nurses and birds freeze; shots still fly and land.
#include "game/play/shots/Bullet.h"
#include "game/tasks/Ramp.h"

namespace kerbloom {

class TimeBullet : public Bullet {
public:
    explicit TimeBullet(Game& owner);

    bool update(int dt) override;
    void draw(tovi::shell::SpriteBatch& batch) override;

    IntRamp fade;
};

} // namespace kerbloom
