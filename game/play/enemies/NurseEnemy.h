// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A nurse who walks to a key, tends it for 3 s and then restores the cover
// cells under it. A shot sends her away.
#include "game/play/enemies/Enemy.h"
#include "game/tasks/FrameCycler.h"
#include "game/tasks/Ramp.h"

namespace kerbloom {

struct SpriteRecord;

class NurseEnemy : public Enemy {
public:
    enum State { Tending = 0, Approaching = 1, Leaving = 2 };

    explicit NurseEnemy(Game& owner);

    bool update(int dt) override;
    void draw(tovi::shell::SpriteBatch& batch) override;
    bool hitTest(float x, float y) const override;
    void accept(Bullet& bullet) override;

    // Fades out where she is and drops that many thrown items.
    void leave(int items);

    const SpriteRecord& record;
    int state = Approaching;
    FrameCycler idle{0, 1, 0, 4, 100, 0};
    FrameCycler walk{0, 1, 0, 4, 200, 0};
    int wait = 3000;
    int waitTimer = 0;
    Ramp x;
    Ramp y;
    IntRamp fade;
    float angle = 0;
    int direction = 0;
    int key;

private:
    bool tend(int dt);
};

} // namespace kerbloom
