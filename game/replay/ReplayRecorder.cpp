// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/replay/ReplayRecorder.h"

#include <utility>

#include "game/replay/StageSnapshot.h"
#include "game/scenes/Game.h"
#include "shell/VirtualKey.h"

namespace kerbloom {
namespace {

// What a replay can hold of one frame and one key.
constexpr int kMaxFrameMs = 60000;
constexpr int kMaxKeyCode = 0xFFFF;

} // namespace

ReplayRecorder::ReplayRecorder(Game& game, std::string programVersion)
    : game_(game), programVersion_(std::move(programVersion))
{
}

void ReplayRecorder::key(int virtualKey, tovi::shell::KeyModifiers modifiers)
{
    if (current_ && (virtualKey < 0 || virtualKey > kMaxKeyCode))
        current_.reset();
    if (current_)
        current_->keys.push_back(
            {static_cast<uint32_t>(current_->frames.size()), virtualKey, modifiers.shift, modifiers.ctrl});
    game_.key(virtualKey, modifiers);
}

void ReplayRecorder::update(int elapsedMs)
{
    // A stage left without an end (the add-on data failed) is not kept.
    if (current_ && (currentScene != Task::Play || elapsedMs < 1 || elapsedMs > kMaxFrameMs))
        current_.reset();
    else if (!current_ && playBegins())
        begin();
    if (current_)
        current_->frames.push_back(static_cast<uint32_t>(elapsedMs));
    game_.update(elapsedMs);
    if (current_)
        afterFrame();
}

std::optional<Replay> ReplayRecorder::takeFinished()
{
    return std::exchange(finished_, std::nullopt);
}

// Test play leaves the field empty and the stocks uncounted: nothing to keep.
bool ReplayRecorder::playBegins() const
{
    return currentScene != Task::Play && game_.taskList.nextScene == Task::Play && !game_.testPlay;
}

void ReplayRecorder::begin()
{
    current_.emplace();
    current_->programVersion = programVersion_;
    current_->dataSet = game_.dataSetKey;
    current_->start = stageStartOf(game_);
}

void ReplayRecorder::afterFrame()
{
    const int requested = game_.taskList.nextScene;
    if (currentScene == Task::Play && (requested == Task::Cleared || requested == Task::Failed)) {
        current_->cleared = requested == Task::Cleared;
        current_->outcome = stageStateOf(game_);
        finished_ = std::exchange(current_, std::nullopt);
    } else if (Replay::isCheckpoint(current_->lastFrame())) {
        current_->checkpoints.push_back(stageStateOf(game_));
    }
}

} // namespace kerbloom
