// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Anything that moves over the play field: walkers, nurses, birds and items.
// The EnemyTask owns them and keeps them sorted by layer, items in front.
#include "shell/Device.h"

namespace kerbloom {

class Bullet;
class Game;

class Enemy {
public:
    static constexpr int kWalkerLayer = 30;
    static constexpr int kNurseLayer = 20;
    static constexpr int kBirdLayer = 10;
    static constexpr int kItemLayer = 0;

    Enemy(Game& owner, int layer) : owner(owner), layer(layer) {}
    virtual ~Enemy() = default;
    Enemy(const Enemy&) = delete;
    Enemy& operator=(const Enemy&) = delete;

    // True when finished: the task removes and deletes the enemy.
    virtual bool update(int dt) = 0;
    virtual void draw(tovi::shell::SpriteBatch& batch) = 0;
    // Whether a shot landing at (x, y) hits this enemy.
    virtual bool hitTest(float x, float y) const = 0;
    // Calls the bullet's reaction for this kind.
    virtual void accept(Bullet& bullet) = 0;

    Game& owner;
    int layer;

protected:
    // A shot hits within 28 pixels either way of the enemy's position.
    static bool withinReach(float ex, float ey, float x, float y);
};

} // namespace kerbloom
