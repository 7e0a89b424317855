// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the door leaves and their grid slices go.
#include "tests/game/GameFixture.h"

namespace kerbloom::test {
namespace {

// drawAt places the door at a chosen position and sorts that frame's draw calls into panel x
// positions and cover-grid slices, in drawing order.
class Doors : public GameFixture {
protected:
    // One grid slice: its screen x, taken from the transform's translation m[3][0], and the cells
    // of the grid texture it shows.
    struct Drawn {
        float x;
        tovi::shell::Rect source;
    };

    // Panels and grid slices of one frame at the door position x.
    void drawAt(float x, std::vector<float>& panels, std::vector<Drawn>& grids)
    {
        // Setting the position directly draws the door there without waiting on time; clearing the
        // log keeps earlier frames' calls out.
        game.doorTask.movement.current = x;
        device.clearLog();
        batch->begin();
        game.doorTask.draw(*batch);
        batch->end();
        for (const auto& call : device.draws()) {
            if (call.texture == &game.coverGrid.texture()) {
                // Grid slices are drawn scaled 14 in both axes, so the 46 columns span 644; panels
                // carry no transform and use their own position.
                EXPECT_EQ(call.transform.m[0][0], 14);
                EXPECT_EQ(call.transform.m[1][1], 14);
                grids.push_back({call.transform.m[3][0], call.source});
            } else {
                EXPECT_EQ(call.transform, tovi::shell::Matrix::identity());
                panels.push_back(call.position.x);
            }
        }
    }
};

TEST_F(Doors, ClosedDoorsAreFourPanelsOverTheWholeGrid)
{
    startGame({"c", {simpleStage(0)}});
    walkTo(Task::StageIntro);
    std::vector<float> panels;
    std::vector<Drawn> grids;
    drawAt(0, panels, grids);
    EXPECT_EQ(panels, (std::vector<float>{-70, 126, 322, 518}));
    ASSERT_EQ(grids.size(), 1u);
    EXPECT_EQ(grids[0].x, 0);
    EXPECT_EQ(grids[0].source, (tovi::shell::Rect{0, 0, 46, 20}));
}

TEST_F(Doors, MovingLeavesMeetWhereClosedDoorsAreDrawn)
{
    startGame({"c", {simpleStage(0)}});
    walkTo(Task::StageEnter);
    std::vector<float> panels;
    std::vector<Drawn> grids;
    drawAt(126, panels, grids);
    // At 126 each slice's x is its first column times 14 (9 gives 126, 23 gives 322, 37 gives
    // 518), so the leaves meet where the closed grid is drawn.
    EXPECT_EQ(panels, (std::vector<float>{-70, 518, 126, 322}));
    ASSERT_EQ(grids.size(), 4u);
    const float gridX[] = {0, 518, 126, 322};
    const int columns[][2] = {{0, 9}, {37, 46}, {9, 23}, {23, 37}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(grids[i].x, gridX[i]);
        EXPECT_EQ(grids[i].source, (tovi::shell::Rect{columns[i][0], 0, columns[i][1], 20}));
    }
    panels.clear();
    // The right leaves mirror the left at 448 minus x: 448 - (-196) = 644, as 448 - 126 = 322 and
    // 448 - (-70) = 518 above.
    drawAt(-196, panels, grids);
    EXPECT_EQ(panels, (std::vector<float>{-196, 644, -196, 644}));
}

TEST_F(Doors, ClosingTakesFifteenHundredMilliseconds)
{
    startGame({"c", {simpleStage(0)}});
    walkTo(Task::StageEnter);
    // walkTo has already spent part of the closing; one millisecond short of 1500 keeps
    // StageEnter, and the last one ends at 126 and moves on.
    const int spent = game.doorTask.movement.elapsedMs;
    frame(1500 - spent - 1);
    EXPECT_EQ(game.taskList.nextScene, Task::StageEnter);
    frame(1);
    EXPECT_EQ(game.doorTask.movement.current, 126);
    EXPECT_EQ(game.taskList.nextScene, Task::StageIntro);
}

} // namespace
} // namespace kerbloom::test
