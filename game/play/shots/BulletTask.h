// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The player's shots: key presses during play launch them, and the task owns
// those in flight. Shift chooses a health shot, Ctrl a rain shot (Shift wins
// when both are held), Enter stops time.
#include <memory>
#include <vector>

#include "game/play/shots/Bullet.h"
#include "game/tasks/Task.h"

namespace kerbloom {

class Game;

class BulletTask : public Task {
public:
    explicit BulletTask(Game& game);
    ~BulletTask() override;

    void update(int elapsedMs) override;
    void draw(tovi::shell::SpriteBatch& batch) override;
    void onScene(SceneID scene) override;
    void onKey(int key) override;

    // In launch order.
    std::vector<std::unique_ptr<Bullet>> bullets;
    // A normal or health shot is on its way; no key launches anything meanwhile.
    bool shotInFlight = false;
    // A time stop runs.
    bool timeStopActive = false;

private:
    void stopTime();
    void shoot(int key);
    void shootHealth(int key);
    void shootRain(int key);

    Game& game_;
};

} // namespace kerbloom
