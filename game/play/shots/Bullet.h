// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A shot launched by a key press. Where it lands, the first enemy hit calls
// back the reaction for its kind; when nothing is hit, miss runs. Reactions
// a kind does not override do nothing: the enemy still absorbs the shot.
#include "shell/Device.h"

namespace kerbloom {

class BirdEnemy;
class Game;
class ItemEnemy;
class Walker;
class NurseEnemy;
struct SpriteRecord;

class Bullet {
public:
    Bullet(Game& owner, const SpriteRecord& record, int key) : owner(owner), record(record), key(key) {}
    virtual ~Bullet() = default;
    Bullet(const Bullet&) = delete;
    Bullet& operator=(const Bullet&) = delete;

    // True when finished: the task deletes the bullet.
    virtual bool update(int dt) = 0;
    virtual void draw(tovi::shell::SpriteBatch& batch) = 0;
    virtual void hitItem(ItemEnemy& /*item*/) {}
    virtual void hitBird(BirdEnemy& /*bird*/) {}
    virtual void hitNurse(NurseEnemy& /*nurse*/) {}
    virtual void hitWalker(Walker& /*walker*/) {}
    virtual void miss() {}

    Game& owner;
    const SpriteRecord& record;
    int key;
};

} // namespace kerbloom
