// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The Shift shot: heals walkers and sends nurses away with five items; on an
// empty key it restores the whole block. Items and birds absorb it.
#include "game/play/shots/FlyingBullet.h"

namespace kerbloom {

class HealthBullet : public FlyingBullet {
public:
    HealthBullet(Game& owner, int key);

    void draw(tovi::shell::SpriteBatch& batch) override;
    void hitNurse(NurseEnemy& nurse) override;
    void hitWalker(Walker& walker) override;
    void miss() override;

    float angle;
};

} // namespace kerbloom
