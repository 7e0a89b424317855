// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// An item box dropping through the field. Shot, it flies to the gauge panel
// and adds one shot to the stock of its kind.
#include "game/play/enemies/Enemy.h"
#include "game/tasks/Ramp.h"

namespace kerbloom {

struct SpriteRecord;

class ItemEnemy : public Enemy {
public:
    enum Kind { Rain = 0, Health = 1, Time = 2 };

    explicit ItemEnemy(Game& owner);

    bool update(int dt) override;
    void draw(tovi::shell::SpriteBatch& batch) override;
    bool hitTest(float x, float y) const override;
    void accept(Bullet& bullet) override;
    // The drop; true once the item has left the field.
    virtual bool move(int dt) = 0;

    // Starts the flight from (fromX, fromY) to the first icon of its stock row.
    void collect(float fromX, float fromY);

    float x = 0;
    float y = 0;
    const SpriteRecord& boxRecord;
    int collected = 0;
    Ramp flyX;
    Ramp flyY;
    int kind;
    const SpriteRecord& iconRecord;
};

} // namespace kerbloom
