// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The Ctrl shot: rain on a key for a second, holding any walker there, then
// the whole block under the key is worn away at once.
#include <cstdint>

#include "game/play/shots/Bullet.h"

namespace kerbloom {

class RainBullet : public Bullet {
public:
    RainBullet(Game& owner, int key);

    bool update(int dt) override;
    void draw(tovi::shell::SpriteBatch& batch) override;
    void hitNurse(NurseEnemy& nurse) override;
    void hitWalker(Walker& walker) override;

    float x;
    float y;
    int duration = 1000;
    uint32_t elapsed = 0;
};

} // namespace kerbloom
