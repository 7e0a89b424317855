/*
 * Keeps the run's numbers across scenes. Title resets them for a new game. Each StageEnter moves
 * to the next stage and, when it exists, sets its cell count and full life and resets the cover
 * grid; past the last stage it marks the game finished and asks for the staff roll.
 */
#include "game/scenes/DataTask.h"

#include <algorithm>

#include "game/scenes/Game.h"

namespace kerbloom {

int DataTask::cellsToClear(int stage)
{
    // Stage 0 needs 250 cells and stage 10 needs 350; from stage 36 on, 608.
    return std::min(10 * stage + 250, 608);
}

void DataTask::onScene(SceneID scene)
{
    if (scene == Title)
        newGame();
    else if (scene == StageEnter)
        enterStage();
}

void DataTask::newGame()
{
    finished = 0;
    // -1 so that the first StageEnter's increment lands on stage 0.
    stageIndex = -1;
    rainStock = healthStock = timeStock = kStartingStock;
}

void DataTask::enterStage()
{
    ++stageIndex;
    if (game_.stageExists(stageIndex)) {
        cellsLeft = cellsTotal = cellsToClear(stageIndex);
        life = kFullLife;
        game_.coverGrid.reset();
    } else {
        finished = 1;
        game_.taskList.nextScene = StaffRoll;
    }
}

} // namespace kerbloom
