// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/play/HitResolution.h"

#include "game/play/KeyLayout.h"
#include "game/play/enemies/Enemy.h"
#include "game/play/enemies/ItemEnemy.h"
#include "game/scenes/Game.h"

namespace kerbloom {
namespace {

// Cap on each stock counter: addStock stops adding once a stock reaches 12, so collecting items
// never raises a stock past this value.
constexpr int kStockLimit = 12;

} // namespace

// The enemy list is sorted front to back, so items are tested before birds, nurses and walkers.
// Only the first enemy whose hitTest passes receives the bullet, and the call then returns at
// once.
bool resolveHit(Game& game, int key, Bullet& bullet)
{
    const float x = static_cast<float>(keyX[key]);
    const float y = static_cast<float>(keyY[key]);
    // A reaction may append items to the list, so go by index.
    auto& enemies = game.enemyTask.enemies;
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        if (enemies[i]->hitTest(x, y)) {
            enemies[i]->accept(bullet);
            return true;
        }
    }
    // The miss reaction runs only when no enemy in the list passed hitTest.
    bullet.miss();
    return false;
}

void drainLife(Game& game, int amount)
{
    // Outside the Play scene the call leaves life unchanged.
    if (currentScene != Task::Play)
        return;
    int& life = game.stageProgress.life;
    life -= amount;
    // Life is clamped at 0. For example, life 1 with an amount of 3 gives -2, which is stored as
    // 0; sound then stops and the next scene is Failed.
    if (life > 0)
        return;
    life = 0;
    game.sound().stopSound();
    game.taskList.nextScene = Task::Failed;
}

void addStock(Game& game, int kind)
{
    StageProgress& data = game.stageProgress;
    // Any kind other than Rain or Health is counted as time stock.
    int& stock = kind == ItemEnemy::Rain     ? data.rainStock
                 : kind == ItemEnemy::Health ? data.healthStock
                                             : data.timeStock;
    if (stock < kStockLimit)
        ++stock;
}

} // namespace kerbloom
