// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A kept replay played in the game window at the pace it was played: the
// stage is set up as it began, each recorded frame runs once as much real
// time has passed, the clear or failure sign shows, then the title.
#include "game/replay/Replay.h"
#include "game/replay/ReplayPlayer.h"
#include "game/saved/Progress.h"

namespace kerbloom {

class Game;

class ReplayShow {
public:
    // Throws tovi::Error when the replay cannot be played on the game's data.
    ReplayShow(Game& game, Replay replay);
    ReplayShow(const ReplayShow&) = delete;
    ReplayShow& operator=(const ReplayShow&) = delete;

    // Runs the recorded frames that elapsedMs of real time covers; false once
    // the show is over and the title is on its way.
    bool advance(int elapsedMs);
    // Back to the title at once.
    void stop();

private:
    // Entering and clearing the show's stage is not the player's progress:
    // theirs is set aside until the show ends, however it ends.
    struct ProgressSetAside {
        explicit ProgressSetAside(Game& game);
        ~ProgressSetAside();
        ProgressSetAside(const ProgressSetAside&) = delete;
        ProgressSetAside& operator=(const ProgressSetAside&) = delete;
        Game& game;
        Progress kept;
    };

    Game& game_;
    ProgressSetAside playersProgress_;
    const Replay replay_; // the player reads it
    ReplayPlayer player_;
    uint64_t due_ = 0; // real time not yet played, in milliseconds
};

} // namespace kerbloom
