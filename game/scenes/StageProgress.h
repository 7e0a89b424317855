// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The progress of a game: stage, cover cells to clear, life and shot stocks.
#include "game/tasks/Task.h"

namespace kerbloom {

class Game;

// What the player's shots did in the stage, for the records. Aimed shots
// (normal and healing) are counted; a rain is not aimed.
struct ShotTally {
    int fired = 0;
    int onCover = 0;    // landed where nobody stood, wearing the cover
    int walkersHit = 0; // walkers stopped while walking, by any shot
    bool operator==(const ShotTally&) const = default;
};

class StageProgress : public Task {
public:
    static constexpr int kFullLife = 768;
    static constexpr int kStartingStock = 3;

    explicit StageProgress(Game& game) : game_(game) {}

    void onScene(SceneID scene) override;

    // Cells to clear in stage n (from 0): 250, 260, … at most 608.
    static int cellsToClear(int stage);
    // The next stage entered is `stage` instead of the first.
    void continueAt(int stage) { stageIndex = stage - 1; }

    int finished = 0;
    int stageIndex = -1;
    int cellsLeft = 0;
    int cellsTotal = 0;
    int life = 0;
    int rainStock = 0;
    int healthStock = 0;
    int timeStock = 0;
    ShotTally tally;

private:
    void newGame();
    void enterStage();
    void onCleared();

    Game& game_;
};

} // namespace kerbloom
