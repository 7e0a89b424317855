// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/replay/ScriptedPlayer.h"

#include <algorithm>
#include <array>

#include "content/VersionText.h"
#include "game/play/KeyLayout.h"
#include "game/scenes/Game.h"
#include "shell/VirtualKey.h"

namespace kerbloom::test {
namespace {

constexpr int kHourMs = 3600 * 1000;
// Every so many shots a special one, when its stock allows.
constexpr int kSpecialEvery = 23;
// A heal is worth it below this life.
constexpr int kHealBelow = 760;
// How far around a key the player looks for anyone before shooting there:
// the reach of a hit and the way a walker goes while the shot flies.
constexpr float kLookAround = 30;
// A grazing shot lands this far from a walker, just past a hit's 28 pixels.
constexpr float kGrazeDistance = 34;

} // namespace

int ScriptedPlayer::steadyFrame(std::mt19937& random)
{
    if (random() % 100 == 0)
        return 30 + static_cast<int>(random() % 60);
    return 16 + static_cast<int>(random() % 2);
}

int ScriptedPlayer::unevenFrame(std::mt19937& random)
{
    return 1 + static_cast<int>(random() % 120);
}

ScriptedPlayer::ScriptedPlayer(Game& game, uint32_t seed, FrameLength frameLength)
    : game_(game), recorder_(game, content::versionNumber()), random_(seed), frameLength_(std::move(frameLength))
{
}

std::optional<Replay> ScriptedPlayer::playStage(Aim aim)
{
    shotsAt_.fill(0);
    for (int played = 0; played < kHourMs;) {
        frame(aim);
        const int ms = frameLength_(random_);
        recorder_.update(ms);
        played += ms;
        if (std::optional<Replay> replay = recorder_.takeFinished())
            return replay;
    }
    return std::nullopt;
}

void ScriptedPlayer::frame(Aim aim)
{
    if ((currentScene == Task::Title && game_.titleTask.state() == TitleTask::WaitingForStart) ||
        game_.textTask.active())
        press(tovi::shell::vk::Space);
    else if (currentScene == Task::Play && !game_.bulletTask.shotInFlight && --pause_ <= 0)
        shoot(aim);
}

void ScriptedPlayer::shoot(Aim aim)
{
    pause_ = 1 + static_cast<int>(random_() % 6);
    if (aim == Aim::Clear)
        shootToClear();
    else if (aim == Aim::Graze)
        shootToGraze();
    else
        shootToLose();
}

void ScriptedPlayer::shootToClear()
{
    StageProgress& data = game_.stageProgress;
    const bool special = ++shots_ % kSpecialEvery == 0;
    if (special && data.life < kHealBelow && data.healthStock > 0) {
        for (int key = 0; key < kKeyCount; ++key) {
            if (walkerAt(key))
                return press(keyCodes[key], true, false);
        }
    }
    if (special && data.timeStock > 0 && !game_.bulletTask.timeStopActive && random_() % 2 == 0)
        return press(tovi::shell::vk::Return);
    std::vector<int> clear;
    for (int key = 0; key < kKeyCount; ++key) {
        if (!someoneNear(key, kLookAround, false))
            clear.push_back(key);
    }
    if (clear.empty())
        return;
    std::shuffle(clear.begin(), clear.end(), random_);
    const int key =
        *std::min_element(clear.begin(), clear.end(), [&](int a, int b) { return shotsAt_[a] < shotsAt_[b]; });
    const bool rain = special && data.rainStock > 0;
    shotsAt_[key] += rain ? 16 : 1;
    press(keyCodes[key], false, rain);
}

void ScriptedPlayer::shootToGraze()
{
    if (shots_ % 2 == 0) {
        for (int key = 0; key < kKeyCount; ++key) {
            if (!someoneNear(key, 0, false) && someoneNear(key, kGrazeDistance, true))
                return press(keyCodes[key]);
        }
    }
    shootToClear();
}

void ScriptedPlayer::shootToLose()
{
    for (int key = 0; key < kKeyCount; ++key) {
        if (walkerAt(key))
            return press(keyCodes[key]);
    }
}

void ScriptedPlayer::press(int virtualKey, bool shift, bool ctrl)
{
    recorder_.key(virtualKey, {.shift = shift, .ctrl = ctrl});
}

// A walker first in line at the key: nothing in front of it takes the shot.
bool ScriptedPlayer::walkerAt(int key) const
{
    const float x = static_cast<float>(keyX[key]);
    const float y = static_cast<float>(keyY[key]);
    for (const auto& enemy : game_.enemyTask.enemies) {
        if (enemy->hitTest(x, y))
            return enemy->layer == Enemy::kWalkerLayer;
    }
    return false;
}

// Whether anyone (only walkers, when asked) stands where a shot at the key,
// moved by up to distance either way, would hit.
bool ScriptedPlayer::someoneNear(int key, float distance, bool walkersOnly) const
{
    for (const auto& enemy : game_.enemyTask.enemies) {
        if (walkersOnly && enemy->layer != Enemy::kWalkerLayer)
            continue;
        for (const float dx : {-distance, 0.0f, distance}) {
            for (const float dy : {-distance, 0.0f, distance}) {
                if (enemy->hitTest(static_cast<float>(keyX[key]) + dx, static_cast<float>(keyY[key]) + dy))
                    return true;
            }
        }
    }
    return false;
}

} // namespace kerbloom::test
