// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/play/enemies/EnemyTask.h"

#include <algorithm>

#include "content/SoundSlot.h"
#include "game/play/Roll.h"
#include "game/play/enemies/BirdEnemy.h"
#include "game/play/enemies/NurseEnemy.h"
#include "game/play/enemies/Walker.h"
#include "game/scenes/Game.h"

namespace kerbloom {

bool timeStopped = false;

EnemyTask::~EnemyTask() = default;

void EnemyTask::addEnemy(std::unique_ptr<Enemy> enemy)
{
    enemies.push_back(std::move(enemy));
}

void EnemyTask::update(int elapsedMs)
{
    if (!active)
        return;
    updateEnemies(elapsedMs);
    if (!timeStopped && currentScene == Play)
        spawn(elapsedMs);
    sortByLayer();
}

// The list is sorted but for the enemies added since the last frame, so an
// insertion sort does it in one pass without allocating; equal layers keep
// their order, so a frame's hits never depend on the sort.
void EnemyTask::sortByLayer()
{
    const auto byLayer = [](int layer, const std::unique_ptr<Enemy>& enemy) { return layer < enemy->layer; };
    for (auto it = enemies.begin(); it != enemies.end(); ++it) {
        const auto place = std::upper_bound(enemies.begin(), it, (*it)->layer, byLayer);
        std::rotate(place, it, it + 1);
    }
}

void EnemyTask::updateEnemies(int dt)
{
    std::size_t kept = 0;
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        if (!enemies[i]->update(dt))
            std::swap(enemies[kept++], enemies[i]);
    }
    enemies.resize(kept);
}

void EnemyTask::spawn(int dt)
{
    personTimer += dt;
    if (personTimer >= personInterval) {
        personTimer -= personInterval;
        if (personCount < kMaxPersons) {
            ++personCount;
            game_.sound().playEffect(content::newcomerSound);
            addEnemy(std::make_unique<Walker>(game_, Walker::Arrival::Newcomer));
        }
    }
    visitorTimer += dt;
    if (visitorTimer >= visitorInterval) {
        visitorTimer -= visitorInterval;
        if (roll(16) == 0)
            addEnemy(std::make_unique<NurseEnemy>(game_));
        if (roll(8) == 0)
            addEnemy(std::make_unique<BirdEnemy>(game_));
    }
}

// Back to front: walkers first, items last and on top.
void EnemyTask::draw(tovi::shell::SpriteBatch& batch)
{
    if (!active)
        return;
    for (auto it = enemies.rbegin(); it != enemies.rend(); ++it)
        (*it)->draw(batch);
}

void EnemyTask::onScene(SceneID scene)
{
    active = false;
    switch (scene) {
    case Title:
        personCount = 10;
        personTimer = 0;
        break;
    case Play:
        startPlay();
        break;
    case Failed:
    case FailedMessage:
        active = !game_.testPlay;
        timeStopped = false;
        break;
    default:
        break;
    }
}

void EnemyTask::startPlay()
{
    enemies.clear();
    if (!game_.testPlay)
        for (int i = 0; i < personCount; ++i)
            addEnemy(std::make_unique<Walker>(game_, Walker::Arrival::PlayStart));
    active = !game_.testPlay;
    timeStopped = false;
}

} // namespace kerbloom
