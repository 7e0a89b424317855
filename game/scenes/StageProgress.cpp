// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/scenes/StageProgress.h"

#include <algorithm>

#include "game/scenes/Game.h"

namespace kerbloom {

int StageProgress::cellsToClear(int stage)
{
    // Stage 0 needs 250 cells and stage 10 needs 350; stage 35 needs 600, and from stage 36 on
    // (which would be 610) the count is capped at 608.
    return std::min(10 * stage + 250, 608);
}

void StageProgress::onScene(SceneID scene)
{
    if (scene == Title)
        newGame();
    else if (scene == StageEnter)
        enterStage();
    else if (scene == Cleared)
        onCleared();
}

void StageProgress::newGame()
{
    finished = 0;
    // -1 makes the first StageEnter's increment land on stage 0. continueAt relies on the same
    // rule by storing stage - 1.
    stageIndex = -1;
    rainStock = healthStock = timeStock = kStartingStock;
}

void StageProgress::enterStage()
{
    ++stageIndex;
    // The index moves first, so a stage the data set lacks is detected at entry.
    if (game_.stageExists(stageIndex)) {
        cellsLeft = cellsTotal = cellsToClear(stageIndex);
        life = kFullLife;
        tally = {};
        game_.coverGrid.reset();
        // The stage counts as reached as soon as it is entered, before anything is played.
        game_.progress.reach(game_.dataSetKey, stageIndex);
    } else {
        // Running past the last stage ends the game in the staff roll instead of a stage.
        finished = 1;
        game_.taskList.nextScene = StaffRoll;
    }
}

// The data set is played through: there is nothing left to continue.
void StageProgress::onCleared()
{
    // Progress is dropped only when the cleared stage was the data set's last.
    if (!game_.stageExists(stageIndex + 1))
        game_.progress.forget(game_.dataSetKey);
}

} // namespace kerbloom
