// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/play/shots/BulletTask.h"

#include "content/SoundSlot.h"
#include "game/play/KeyLayout.h"
#include "game/play/shots/HealthBullet.h"
#include "game/play/shots/NormalBullet.h"
#include "game/play/shots/RainBullet.h"
#include "game/play/shots/TimeBullet.h"
#include "game/scenes/Game.h"
#include "shell/VirtualKey.h"

namespace kerbloom {

BulletTask::BulletTask(Game& game) : game_(game) {}

BulletTask::~BulletTask() = default;

void BulletTask::update(int elapsedMs)
{
    // Outside Play, bullets are neither updated nor drawn.
    if (currentScene != Play)
        return;
    // Unfinished bullets are compacted to the front in their original order; resize then destroys
    // the finished ones.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < bullets.size(); ++i) {
        if (!bullets[i]->update(elapsedMs))
            std::swap(bullets[kept++], bullets[i]);
    }
    bullets.resize(kept);
}

void BulletTask::draw(tovi::shell::SpriteBatch& batch)
{
    if (currentScene != Play)
        return;
    for (const auto& bullet : bullets)
        bullet->draw(batch);
}

// The bullets of an ended stage stay, frozen and unseen, until the next play.
void BulletTask::onScene(SceneID scene)
{
    if (scene != Play)
        return;
    // Entering Play drops every old bullet, starts the stage music and clears both flags.
    bullets.clear();
    game_.sound().playMusic(content::stageMusic);
    shotInFlight = false;
    timeStopActive = false;
}

void BulletTask::onKey(int code)
{
    // While a shot is in flight, every key is ignored, including Return.
    if (currentScene != Play || shotInFlight)
        return;
    if (code == tovi::shell::vk::Return) {
        stopTime();
        return;
    }
    const int key = keyIndexOf(code);
    if (key < 0)
        return;
    // Shift is checked before ctrl, so holding both fires a health shot.
    if (game_.keyModifiers.shift)
        shootHealth(key);
    else if (game_.keyModifiers.ctrl)
        shootRain(key);
    else
        shoot(key);
}

void BulletTask::stopTime()
{
    int& stock = game_.stageProgress.timeStock;
    // Only one time stop can be active at a time; its stock is spent when it is launched.
    if (timeStopActive || stock <= 0)
        return;
    --stock;
    bullets.push_back(std::make_unique<TimeBullet>(game_));
}

void BulletTask::shoot(int key)
{
    // A normal shot costs no stock but blocks further keys and is counted as fired.
    shotInFlight = true;
    ++game_.stageProgress.tally.fired;
    bullets.push_back(std::make_unique<NormalBullet>(game_, key));
}

void BulletTask::shootHealth(int key)
{
    int& stock = game_.stageProgress.healthStock;
    if (stock <= 0)
        return;
    --stock;
    // A health shot spends one stock, blocks further keys and is counted as fired. It does nothing
    // when the stock is empty.
    shotInFlight = true;
    ++game_.stageProgress.tally.fired;
    bullets.push_back(std::make_unique<HealthBullet>(game_, key));
}

// With no rain left, test play still rains, without counting.
void BulletTask::shootRain(int key)
{
    // Unlike the other shots, rain neither sets shotInFlight nor counts as fired.
    int& stock = game_.stageProgress.rainStock;
    if (stock > 0)
        --stock;
    else if (!game_.testPlay)
        return;
    game_.sound().playEffect(content::rainSound);
    bullets.push_back(std::make_unique<RainBullet>(game_, key));
}

} // namespace kerbloom
