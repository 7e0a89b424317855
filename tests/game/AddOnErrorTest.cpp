// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Add-on data that turns out to be unusable while a scene starts.
#include "support/Error.h"
#include "support/FileStream.h"
#include "tests/game/GameFixture.h"

namespace kerbloom::test {
namespace {

// Swaps the game's data over to an add-on archive mid-run, so each test can break the add-on and
// compare the outcome with the same fault in the standard data.
class AddOnError : public GameFixture {
protected:
    void useAddOn(const DataSet& data)
    {
        // The archive is written before it is opened, and game owns it through addOnArchive;
        // currentArchive only borrows that pointer, so the order of these two assignments matters.
        const std::string path = archivePath("broken.ZUDA");
        writeAddOnArchive(path, data);
        game.addOnArchive = std::make_unique<tovi::shell::ArchiveMedia>(std::make_unique<tovi::FileReadStream>(path));
        game.currentArchive = game.addOnArchive.get();
        game.baseIndex = content::kAddOnBaseIndex;
    }
};

TEST_F(AddOnError, BrokenTitlePictureThrowsDataErrorAndRevertKeepsTestPlay)
{
    startGame({"standard", {simpleStage(0)}});
    DataSet broken{"addon", {simpleStage(0)}, true};
    useAddOn(broken);
    game.testPlay = true;
    game.taskList.nextScene = Task::StageEnter;
    // The add-on's stage scene must be entered first, so that the Title scene is the one whose
    // start fails.
    frame(1);
    ASSERT_EQ(currentScene, Task::StageEnter);
    game.taskList.nextScene = Task::Title;
    // With add-on data the failure comes as a Task::SceneID, unlike the tovi::shell::Exception
    // that the standard data gives in the next test.
    EXPECT_THROW(frame(1), Task::SceneID);
    EXPECT_EQ(currentScene, Task::StageEnter); // delivery abandoned

    // Reverting delivers the Title scene that failed, with standard data and test play kept.
    game.revertToStandardData();
    EXPECT_EQ(currentScene, Task::Title);
    EXPECT_FALSE(game.addOnInUse());
    EXPECT_EQ(game.baseIndex, content::kStandardBaseIndex);
    EXPECT_TRUE(game.testPlay);
    EXPECT_EQ(game.titleTask.state(), TitleTask::LogoSpinning);
}

TEST_F(AddOnError, BrokenStandardPictureIsAnOrdinaryError)
{
    DataSet data{"standard", {}, true};
    EXPECT_THROW(startGame(data), tovi::shell::Exception);
}

TEST_F(AddOnError, UnreadableAddOnTextAlsoFallsBack)
{
    startGame({"standard", {simpleStage(0)}});
    useAddOn({"addon", {simpleStage(0)}, false, true});
    walkTo(Task::StageEnter);
    game.taskList.nextScene = Task::StageIntro;
    EXPECT_THROW(frame(1), Task::SceneID);
}

TEST_F(AddOnError, UnreadableStandardTextIsAnOrdinaryError)
{
    startGame({"standard", {simpleStage(0)}, false, true});
    walkTo(Task::StageEnter);
    game.taskList.nextScene = Task::StageIntro;
    // The same unreadable text in the standard data is a tovi::AirError, not a SceneID.
    EXPECT_THROW(frame(1), tovi::AirError);
}

TEST_F(AddOnError, TextWithoutTerminatorStaysInsideItsBuffer)
{
    startGame({"standard", {}});
    // The text is "standard" even though 20 was asked for, and the buffer's last byte stays 0.
    const unsigned char* text = game.readText(20);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(text)), "standard");
    EXPECT_EQ(game.textBuffer.back(), 0);
    EXPECT_THROW(game.readText(1000), tovi::AirError);
}

} // namespace
} // namespace kerbloom::test
