// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The comforts in the scene flow on the recording device: progress follows
// the stages and is forgotten at the last clear, continuing starts the
// furthest stage afresh, key labels come and go, and test play is signed.
#include <algorithm>

#include "game/play/CoverCells.h"
#include "game/play/KeyLayout.h"
#include "tests/game/GameFixture.h"

namespace kerbloom::test {
namespace {

class ComfortFlow : public GameFixture {
protected:
    int furthest() const { return game.progress.furthest(Progress::kStandardKey); }

    // Wins the current stage and walks on to the next one's start message.
    void winStage()
    {
        walkTo(Task::Play);
        game.taskList.nextScene = Task::Cleared;
        walkTo(Task::Cleared);
    }

    // The UTF-8 texts drawn in one frame.
    std::vector<std::string> utf8Texts()
    {
        drawnNames();
        std::vector<std::string> texts;
        for (const auto& call : device.texts())
            if (call.utf8)
                texts.push_back(call.text);
        return texts;
    }
};

TEST_F(ComfortFlow, ProgressFollowsTheStagesAndIsForgottenWhenTheLastIsCleared)
{
    startGame({"c", {simpleStage(0), simpleStage(1), simpleStage(2)}});
    walkTo(Task::StageIntro);
    EXPECT_EQ(furthest(), 0);
    winStage();
    walkTo(Task::StageIntro);
    EXPECT_EQ(furthest(), 1);
    winStage();
    walkTo(Task::StageIntro);
    EXPECT_EQ(furthest(), 2);
    winStage(); // the last stage
    EXPECT_EQ(furthest(), 0);
}

TEST_F(ComfortFlow, ContinuingStartsTheFurthestStageAsANewStage)
{
    startGame({"c", {simpleStage(0), simpleStage(1), simpleStage(2)}});
    game.progress.reach(Progress::kStandardKey, 2);
    game.continueGame(); // not yet: the title is still animating
    EXPECT_EQ(game.titleTask.state(), TitleTask::LogoSpinning);
    for (int i = 0; i < 100 && game.titleTask.state() != TitleTask::WaitingForStart; ++i)
        frame(50);
    EXPECT_TRUE(menu->isEnabled(tovi::shell::Command::Continue));
    game.continueGame();
    EXPECT_FALSE(menu->isEnabled(tovi::shell::Command::Continue));
    walkTo(Task::StageIntro);
    EXPECT_EQ(game.stageProgress.stageIndex, 2);
    EXPECT_EQ(game.stageProgress.cellsLeft, StageProgress::cellsToClear(2));
    EXPECT_EQ(game.stageProgress.life, StageProgress::kFullLife);
    EXPECT_EQ(game.stageProgress.rainStock, StageProgress::kStartingStock);
}

// Progress beyond the data set's last stage (a hand-edited file) would lead
// straight to the staff roll; it counts as none.
TEST_F(ComfortFlow, WithoutProgressOfAStageTheDataSetHasContinuingStaysGreyedAndDoesNothing)
{
    startGame({"c", {simpleStage(0)}});
    for (int i = 0; i < 100 && game.titleTask.state() != TitleTask::WaitingForStart; ++i)
        frame(50);
    EXPECT_TRUE(menu->isEnabled(tovi::shell::Command::ChangeData));
    for (const int furthest : {0, 1, 99}) {
        game.progress = Progress();
        game.progress.reach(Progress::kStandardKey, furthest);
        game.enableTitleCommands(true);
        EXPECT_FALSE(menu->isEnabled(tovi::shell::Command::Continue)) << furthest;
        game.continueGame();
        EXPECT_EQ(game.titleTask.state(), TitleTask::WaitingForStart) << furthest;
    }
}

TEST_F(ComfortFlow, KeyLabelsLieOnTheCoverOnReadyAndLeaveWornBlocks)
{
    startGame({"c", {simpleStage(0)}});
    walkTo(Task::Ready);
    std::vector<std::string> texts = utf8Texts();
    EXPECT_EQ(texts.size(), static_cast<size_t>(kKeyCount));
    EXPECT_NE(std::find(texts.begin(), texts.end(), ","), texts.end());
    EXPECT_EQ(device.texts().front().transform.m[0][0], KeyHints::kScale);

    walkTo(Task::Play);
    clearCell(game, keyIndexOf('Q')); // one random cell: the label may stay
    clearBlock(game, keyIndexOf('A'));
    texts = utf8Texts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "A"), 0);
    EXPECT_GE(texts.size(), static_cast<size_t>(kKeyCount - 2));

    frame(KeyHints::kPlayShowMs);
    EXPECT_TRUE(utf8Texts().empty());
    game.keyHints.helpHeld = true;
    EXPECT_EQ(utf8Texts().size(), texts.size());
    game.keyHints.helpHeld = false;
    game.keyHints.always = true;
    EXPECT_EQ(utf8Texts().size(), texts.size());
}

TEST_F(ComfortFlow, TestPlayIsSignedInEveryScene)
{
    startGame({"c", {simpleStage(0)}});
    EXPECT_TRUE(utf8Texts().empty());
    game.testPlay = true;
    EXPECT_EQ(utf8Texts(), (std::vector<std::string>{Game::kTestPlaySign, Game::kTestPlaySign}));
    walkTo(Task::StageIntro);
    const auto texts = utf8Texts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), Game::kTestPlaySign), 2); // with its shadow
}

} // namespace
} // namespace kerbloom::test
