// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The walkers, nurses, birds and items over the play field: it owns them,
// updates and draws them, brings in newcomers on timers and keeps them sorted
// by layer (items in front, walkers at the back).
#include <memory>
#include <vector>

#include "game/play/enemies/Enemy.h"
#include "game/tasks/Task.h"

namespace kerbloom {

class Game;

// Set while a time stop runs: walkers, nurses and birds stand still.
extern bool timeStopped;

class EnemyTask : public Task {
public:
    static constexpr int kMaxPersons = 30;

    explicit EnemyTask(Game& game) : game_(game) {}
    ~EnemyTask() override;

    void update(int elapsedMs) override;
    void draw(tovi::shell::SpriteBatch& batch) override;
    void onScene(SceneID scene) override;

    void addEnemy(std::unique_ptr<Enemy> enemy);

    // Front to back after each update's sort; enemies added since then are
    // at the end.
    std::vector<std::unique_ptr<Enemy>> enemies;
    int personCount = 10;
    bool active = false;
    int personInterval = 50000;
    int personTimer = 0;
    int visitorInterval = 1000;
    int visitorTimer = 0;

private:
    void updateEnemies(int dt);
    void spawn(int dt);
    void startPlay();
    void sortByLayer();

    Game& game_;
};

} // namespace kerbloom
