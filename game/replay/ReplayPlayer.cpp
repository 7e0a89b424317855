// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/replay/ReplayPlayer.h"

#include <cstdio>

#include "game/replay/ReplayFile.h"
#include "game/replay/StageSnapshot.h"
#include "game/scenes/Game.h"
#include "shell/VirtualKey.h"
#include "support/Error.h"

namespace kerbloom {
namespace {

// Labels for a clear and a loss, used in every message here and in describeOutcome.
constexpr const char* kClearedName = "クリア";
constexpr const char* kLostName = "失敗";

// A label and a pointer to an int member of StageState, so each comparison and its message come
// from one table.
struct Field {
    const char* name;
    int StageState::*value;
};
// The order here decides which difference is named: with life and enemies both off, only life is
// reported.
constexpr Field kFields[] = {
    {"セル", &StageState::cellsLeft},         {"ライフ", &StageState::life},
    {"雨ストック", &StageState::rainStock},   {"回復ストック", &StageState::healthStock},
    {"時間ストック", &StageState::timeStock}, {"敵", &StageState::enemies},
    {"カバーの削れ方", &StageState::cover},
};

// "ライフ 700（記録は 690）" for the first field that differs.
std::optional<std::string> firstDifference(const StageState& played, const StageState& recorded)
{
    // Stops at the first differing field; the played value comes first and the recorded one goes
    // in brackets.
    for (const Field& field : kFields) {
        if (played.*field.value != recorded.*field.value)
            return std::string(field.name) + " " + std::to_string(played.*field.value) + "（記録は " +
                   std::to_string(recorded.*field.value) + "）";
    }
    return std::nullopt;
}

// The modifiers of the key being delivered. The shots read modifiers through
// a plain function, and one replay plays at a time, as the one generator
// allows anyway.
bool replayShift = false;
// Both flags are set by step before each key and keep the last delivered key's values until the
// next one.
bool replayCtrl = false;

// Installed as bulletTask.keyHeld by setUp; any key but Shift and Control reads as up.
bool replayKeyHeld(int key)
{
    return (key == tovi::dx::vk::Shift && replayShift) || (key == tovi::dx::vk::Control && replayCtrl);
}

std::string seconds(uint64_t ms)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(ms) / 1000.0);
    return text;
}

} // namespace

// All checks come before setUp, so a throw here leaves the Game untouched.
ReplayPlayer::ReplayPlayer(Game& game, const Replay& replay) : game_(game), replay_(replay)
{
    if (replay.dataSet != game.dataSetKey)
        throw tovi::Error("このリプレイは別のデータで遊ばれたものです（" + replay.dataSet + "）。");
    const StageStart& start = replay.start;
    // The file's numbers are checked before use: with a person interval of 600, a person timer of
    // 600 is refused.
    const bool playable = game.stageExists(start.stage) && start.personCount <= EnemyTask::kMaxPersons &&
                          start.personTimer < game.enemyTask.personInterval &&
                          start.visitorTimer < game.enemyTask.visitorInterval;
    if (!playable)
        throw tovi::Error(kBadReplayText);
    setUp();
}

// Gives the shots the real keyboard back, also when the player goes before the replay ends.
ReplayPlayer::~ReplayPlayer()
{
    game_.bulletTask.keyHeld = tovi::dx::isKeyHeld;
}

// The stage's picture and doors as the player saw them when play began; the
// values carried over from earlier stages and the generator as recorded.
void ReplayPlayer::setUp()
{
    const StageStart& start = replay_.start;
    TaskList& tasks = game_.taskList;
    game_.testPlay = false;
    game_.stageProgress.continueAt(start.stage);
    for (Task::SceneID scene : {Task::StageEnter, Task::StageIntro, Task::Ready})
        tasks.enterScene(scene);
    game_.sound().stopSound();
    StageProgress& data = game_.stageProgress;
    // Set after the scenes are entered, so Play starts from the recorded values whatever the
    // scenes set.
    data.rainStock = start.rainStock;
    data.healthStock = start.healthStock;
    data.timeStock = start.timeStock;
    EnemyTask& enemies = game_.enemyTask;
    enemies.personCount = start.personCount;
    enemies.personTimer = start.personTimer;
    enemies.visitorTimer = start.visitorTimer;
    // Restored after the scenes too, so numbers they draw do not move the recorded sequence.
    tovi::Random::global().restore(start.random);
    // Play is only requested here; the first step's update delivers it, the point where
    // stageStartOf was taken while recording.
    tasks.nextScene = Task::Play;
    game_.bulletTask.keyHeld = replayKeyHeld;
}

bool ReplayPlayer::step()
{
    if (finished())
        return false;
    // A key carries the index of the frame it came before, so it goes in ahead of that frame's
    // update; keys are taken in file order.
    for (; key_ < replay_.keys.size() && replay_.keys[key_].frame == frame_; ++key_) {
        const KeyPress& press = replay_.keys[key_];
        replayShift = press.shift;
        replayCtrl = press.ctrl;
        game_.key(press.code);
    }
    game_.update(static_cast<int>(replay_.frames[frame_]));
    ++frame_;
    return true;
}

std::optional<std::string> ReplayPlayer::verify()
{
    // frame_ - 1 is the frame step just played; play stops at the first difference and later
    // frames are not played.
    while (step()) {
        if (std::optional<std::string> difference = differenceAt(frame_ - 1))
            return difference;
    }
    return std::nullopt;
}

std::optional<std::string> ReplayPlayer::differenceAt(uint32_t frame) const
{
    const int requested = game_.taskList.nextScene;
    // The recorder's own end test: in Play with a clear or a loss requested.
    const bool ended = currentScene == Task::Play && (requested == Task::Cleared || requested == Task::Failed);
    const std::string recordedEnd =
        std::string(replay_.cleared ? kClearedName : kLostName) + "、フレーム " + std::to_string(replay_.lastFrame());
    if (ended && frame != replay_.lastFrame())
        return when(frame) + ": " + (requested == Task::Cleared ? kClearedName : kLostName) +
               "で終わりました（記録は " + recordedEnd + "）";
    // On the recorded last frame the stage must have ended the same way with its state equal to
    // outcome, which the recorder keeps there instead of a checkpoint.
    if (frame == replay_.lastFrame()) {
        if (!ended)
            return when(frame) + ": まだ続いています（記録は " + recordedEnd + "）";
        if ((requested == Task::Cleared) != replay_.cleared)
            return when(frame) + ": " + (replay_.cleared ? kLostName : kClearedName) + "（記録は " + recordedEnd + "）";
        if (auto difference = firstDifference(stageStateOf(game_), replay_.outcome))
            return when(frame) + ": " + *difference;
        return std::nullopt;
    }
    if (Replay::isCheckpoint(frame)) {
        if (auto difference =
                firstDifference(stageStateOf(game_), replay_.checkpoints[frame / Replay::kCheckpointFrames]))
            return when(frame) + ": " + *difference;
    }
    return std::nullopt;
}

// "フレーム 120（2.0 秒）"
std::string ReplayPlayer::when(uint32_t frame) const
{
    // Sums frames 0 to frame inclusive, giving the time at that frame's end: frames of 1000 and
    // 1000 ms with frame 1 give "2.0".
    uint64_t ms = 0;
    for (uint32_t i = 0; i <= frame; ++i)
        ms += replay_.frames[i];
    return "フレーム " + std::to_string(frame) + "（" + seconds(ms) + " 秒）";
}

// The stage is counted from one, and the stocks go rain, health, time.
std::string describeOutcome(const Replay& replay)
{
    const StageState& end = replay.outcome;
    return std::string(replay.cleared ? kClearedName : kLostName) + "、ステージ " +
           std::to_string(replay.start.stage + 1) + "、フレーム " + std::to_string(replay.lastFrame()) + "（" +
           seconds(replay.playTimeMs()) + " 秒）、セル " + std::to_string(end.cellsLeft) + "、ライフ " +
           std::to_string(end.life) + "、ストック " + std::to_string(end.rainStock) + "/" +
           std::to_string(end.healthStock) + "/" + std::to_string(end.timeStock);
}

} // namespace kerbloom
