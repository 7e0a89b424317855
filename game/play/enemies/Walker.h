// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A passer-by who stands a while, then walks to a point inside the field or
// on its edge. Shooting one costs life, healing one gains it, and one who
// reaches the edge costs a life point.
#include "game/play/enemies/Enemy.h"
#include "game/tasks/FrameCycler.h"
#include "game/tasks/Ramp.h"

namespace kerbloom {

struct SpriteRecord;

class Walker : public Enemy {
public:
    enum class Arrival {
        PlayStart, // standing somewhere inside the field when play starts
        Newcomer,  // coming in at the field's edge
    };
    enum Mark { NoMark = -1, ShotMark = 0, HealedMark = 1, ArrivedMark = 2 };

    Walker(Game& owner, Arrival arrival);

    bool update(int dt) override;
    void draw(tovi::shell::SpriteBatch& batch) override;
    bool hitTest(float x, float y) const override;
    void accept(Bullet& bullet) override;

    const SpriteRecord& record;
    int walking = 0;
    FrameCycler idle{0, 1, 0, 4, 100, 0};
    FrameCycler walk{0, 1, 0, 4, 200, 0};
    int wait = 2000;
    int waitTimer = 0;
    Ramp x;
    Ramp y;
    float angle = 0;
    int direction = 0;
    int mark = NoMark;
    bool toEdge = false;

private:
    void updateWalking(int dt);
    void updateStanding(int dt);
    void startWalk();
};

} // namespace kerbloom
