// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/records/ReplayShow.h"

#include <utility>

#include "game/scenes/Game.h"

namespace kerbloom {

// Member order matters. playersProgress_ is built before player_ sets up the stage, and it is
// destroyed last, so the player's progress comes back after everything else has gone. player_
// reads replay_, not the moved-from parameter.
ReplayShow::ReplayShow(Game& game, Replay replay)
    : game_(game), playersProgress_(game), replay_(std::move(replay)), player_(game, replay_)
{
}

// std::exchange leaves the game with a fresh Progress and keeps the player's own progress to
// restore later.
ReplayShow::ProgressSetAside::ProgressSetAside(Game& game) : game(game), kept(std::exchange(game.progress, Progress()))
{
}

ReplayShow::ProgressSetAside::~ProgressSetAside()
{
    game.progress = std::move(kept);
}

bool ReplayShow::advance(int elapsedMs)
{
    if (!player_.finished()) {
        due_ += static_cast<uint64_t>(elapsedMs);
        // A recorded frame runs once the accumulated real time covers its recorded length. For
        // example, frames of 16 and 17 ms with 40 ms due both run, leaving 7 ms carried over.
        while (!player_.finished() && due_ >= replay_.frames[player_.framesPlayed()]) {
            due_ -= replay_.frames[player_.framesPlayed()];
            player_.step();
        }
        return true;
    }
    // The stage's end plays out as it did: its sign, until the message.
    game_.update(elapsedMs);
    const int next = game_.taskList.nextScene;
    // Reaching either message scene ends the show, and the game goes to the title instead.
    if (next == Task::ClearMessage || next == Task::FailedMessage) {
        stop();
        return false;
    }
    return true;
}

void ReplayShow::stop()
{
    // All sound stops, and the next scene is set to the title whatever scene was pending.
    game_.sound().stopSound();
    game_.taskList.nextScene = Task::Title;
}

} // namespace kerbloom
