// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A bird crossing the field on a wave; shot, it fades and drops an item.
#include "game/play/enemies/Enemy.h"
#include "game/tasks/FrameCycler.h"
#include "game/tasks/Ramp.h"

namespace kerbloom {

struct SpriteRecord;

class BirdEnemy : public Enemy {
public:
    enum State { Flying = 0, Shot = 1 };

    explicit BirdEnemy(Game& owner);

    bool update(int dt) override;
    void draw(tovi::shell::SpriteBatch& batch) override;
    bool hitTest(float x, float y) const override;
    void accept(Bullet& bullet) override;

    // Fades out where it is and drops a falling item.
    void shoot();

    const SpriteRecord& record;
    int state = Flying;
    FrameCycler wings{0, 1, 0, 4, 200, 0};
    Ramp x;
    Ramp phase;
    IntRamp fade;
    float y = 0;
    float baseY = 0;
    float amplitude = 0;
    int row = 0;
};

} // namespace kerbloom
