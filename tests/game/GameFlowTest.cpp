// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The scene flow of a whole game on the recording device: sounds, music and
// what each scene draws.
#include <algorithm>
#include <set>

#include "content/ArchiveText.h"
#include "content/EntryLayout.h"
#include "support/Error.h"
#include "tests/game/GameFixture.h"

namespace kerbloom::test {
namespace {

using Call = tovi::shell::SoundRecorder::Call;
using Event = tovi::shell::SoundRecorder::Event;

// Adds helpers that turn the recorder's log and a freshly drawn frame into plain values that a
// test can compare.
class GameFlow : public GameFixture {
protected:
    // The sounds heard while walking to `target`, with the scene reached.
    std::vector<Event> heardWalkingTo(Task::SceneID target)
    {
        // Clearing first keeps only the events this walk causes, so each call in a chain of walks
        // reports just its own scene change.
        sound.clear();
        walkTo(target);
        return sound.events();
    }

    // These build expected events in the recorder's own Event form, so whole sequences compare
    // with one EXPECT_EQ.
    static Event effect(int slot) { return {Call::Effect, slot}; }
    static Event music(int slot) { return {Call::Music, slot}; }
    static Event stop(int slot) { return {Call::Stop, slot}; }
    // StopAll names no slot, so it is written with -1.
    static Event stopAll() { return {Call::StopAll, -1}; }

    bool draws(const std::string& name)
    {
        // Each call draws a new frame, so the answer follows the latest frame() or space().
        const auto names = drawnNames();
        return std::find(names.begin(), names.end(), name) != names.end();
    }
};

TEST_F(GameFlow, StartsOnTheTitleWithAllSoundsStopped)
{
    startGame({});
    // currentScene is a global that the tests read and set directly.
    EXPECT_EQ(currentScene, Task::Title);
    EXPECT_EQ(sound.events(), std::vector<Event>{stopAll()});
    EXPECT_EQ(game.titleTask.state(), TitleTask::LogoSpinning);
    ASSERT_TRUE(game.picture);
    // Data change stays greyed until the title waits for Space, as the timeline test below shows.
    EXPECT_FALSE(menu->isEnabled(tovi::shell::Command::ChangeData));
}

TEST_F(GameFlow, TitleTimelineWithScriptedTimes)
{
    startGame({"c", {simpleStage(0)}});
    sound.clear();
    // The logo spin lasts 1500 ms: at 1499 ms the move is at 1499/1500 of its course, and one more
    // ms ends it.
    frame(1499);
    EXPECT_EQ(game.titleTask.state(), TitleTask::LogoSpinning);
    EXPECT_FLOAT_EQ(game.titleTask.move().current, 1499.0f / 1500.0f);
    frame(1);
    EXPECT_EQ(game.titleTask.state(), TitleTask::LogoResting);
    // Resting lasts 300 ms, and the step into the subtitle's swing plays effect 0.
    frame(300);
    EXPECT_EQ(game.titleTask.state(), TitleTask::SubtitleSwinging);
    EXPECT_EQ(sound.events(), std::vector<Event>{effect(0)});
    space(); // nobody listens before state 4
    // The swing lasts 200 ms; only at its end does the title enable data change and start music
    // 11.
    frame(199);
    EXPECT_EQ(game.titleTask.state(), TitleTask::SubtitleSwinging);
    frame(1);
    EXPECT_EQ(game.titleTask.state(), TitleTask::WaitingForStart);
    EXPECT_TRUE(menu->isEnabled(tovi::shell::Command::ChangeData));
    EXPECT_EQ(sound.events(), (std::vector<Event>{effect(0), music(11)}));

    // The start prompt blinks every 700 ms, hidden first.
    EXPECT_FALSE(game.titleTask.blink());
    // The prompt toggles at each full 700 ms, so 699 ms is still hidden.
    frame(699);
    EXPECT_FALSE(game.titleTask.blink());
    frame(1);
    EXPECT_TRUE(game.titleTask.blink());
    EXPECT_TRUE(draws("startPrompt"));
    // Another 700 ms hides it again, and it is no longer drawn.
    frame(700);
    EXPECT_FALSE(draws("startPrompt"));

    sound.clear();
    // Start stops the title music, plays effect 3 and greys the data menu again.
    space();
    EXPECT_EQ(game.titleTask.state(), TitleTask::TitleFading);
    EXPECT_EQ(sound.events(), (std::vector<Event>{stop(11), effect(3)}));
    EXPECT_FALSE(menu->isEnabled(tovi::shell::Command::ChangeData));
    space(); // a second Space during the fade does nothing
    // Still only the two events of the first Space.
    EXPECT_EQ(sound.events().size(), 2u);

    frame(1);
    EXPECT_EQ(game.titleTask.fade().current, 255); // 255 - 255 * 1 / 800 truncated
    // The fade lasts 800 ms: at 799 ms the title is still the next scene, and at 800 StageEnter is
    // asked for.
    frame(798);
    EXPECT_EQ(game.taskList.nextScene, Task::Title);
    frame(1);
    EXPECT_EQ(game.taskList.nextScene, Task::StageEnter);
    // A requested scene becomes current only on a later update.
    frame(16);
    EXPECT_EQ(currentScene, Task::StageEnter);
}

TEST_F(GameFlow, ReadySignBlinksFourTimesThenFades)
{
    startGame({"c", {simpleStage(0)}});
    walkTo(Task::StageIntro);
    // Space on the one-page intro asks for Ready, and the next update delivers it.
    space();
    frame(1); // delivers Ready
    ASSERT_EQ(currentScene, Task::Ready);
    // Ready opens with the sign shown, and each 300 ms toggles it: hidden, shown, hidden.
    EXPECT_TRUE(game.titleTask.blink());
    EXPECT_EQ(game.titleTask.state(), TitleTask::ReadyBlinking);
    const bool expected[] = {false, true, false};
    for (bool visible : expected) {
        frame(300);
        EXPECT_EQ(game.titleTask.blink(), visible);
    }
    frame(1000); // a long frame toggles once: the fourth toggle starts the fade
    EXPECT_EQ(game.titleTask.state(), TitleTask::ReadyFading);
    // The fade lasts 500 ms; then Play is asked for and is reached one frame later.
    frame(499);
    EXPECT_EQ(game.taskList.nextScene, Task::Ready);
    frame(1);
    EXPECT_EQ(game.taskList.nextScene, Task::Play);
    frame(1);
    EXPECT_EQ(currentScene, Task::Play);
}

TEST_F(GameFlow, SoundsAndMusicOfAWonStageAndTheStaffRoll)
{
    startGame({"c", {simpleStage(0)}});
    // From the title the walk hears the whole title sequence, then effect 1 on entering the stage.
    EXPECT_EQ(heardWalkingTo(Task::StageEnter),
              (std::vector<Event>{effect(0), music(11), stop(11), effect(3), effect(1)}));
    EXPECT_EQ(heardWalkingTo(Task::StageIntro), std::vector<Event>{music(12)});
    EXPECT_EQ(heardWalkingTo(Task::Play), (std::vector<Event>{effect(4), stop(12), music(13)}));
    // Play waits for the test, so the outcome is forced by setting the next scene.
    game.taskList.nextScene = Task::Cleared;
    EXPECT_EQ(heardWalkingTo(Task::Cleared), std::vector<Event>{effect(5)});
    EXPECT_EQ(heardWalkingTo(Task::ClearMessage), std::vector<Event>{music(14)});
    EXPECT_EQ(heardWalkingTo(Task::DoorsOpen), (std::vector<Event>{effect(4), stop(14), effect(2)}));
    EXPECT_EQ(heardWalkingTo(Task::PictureView), std::vector<Event>{music(15)});
    EXPECT_EQ(heardWalkingTo(Task::PictureMessage), std::vector<Event>{effect(4)});
    // No stage is left: no door sound, straight on to the staff roll.
    EXPECT_EQ(heardWalkingTo(Task::StaffRoll), (std::vector<Event>{effect(4), stop(15), music(17)}));
    // One stage was cleared in this game.
    EXPECT_EQ(game.stageProgress.finished, 1);
    // The step from the roll to the list is silent.
    EXPECT_EQ(heardWalkingTo(Task::StaffList), std::vector<Event>{});
    EXPECT_EQ(heardWalkingTo(Task::Title), (std::vector<Event>{effect(4), stopAll()}));
}

TEST_F(GameFlow, SoundsOfALostStage)
{
    // With two stages, the stage lost is not the last one.
    startGame({"c", {simpleStage(0), simpleStage(1)}});
    walkTo(Task::Play);
    game.taskList.nextScene = Task::Failed;
    EXPECT_EQ(heardWalkingTo(Task::Failed), std::vector<Event>{effect(8)});
    EXPECT_EQ(heardWalkingTo(Task::FailedMessage), std::vector<Event>{music(16)});
    // Leaving the failure message stops its music and then stops all sounds.
    EXPECT_EQ(heardWalkingTo(Task::Title), (std::vector<Event>{effect(4), stop(16), stopAll()}));
    EXPECT_EQ(game.stageProgress.stageIndex, -1); // a new game starts from stage 0
}

TEST_F(GameFlow, EmptyDataSetGoesFromStageEnterToStaffRollInOneUpdate)
{
    startGame({});
    walkTo(Task::Title);
    // Waits for the title to ask for StageEnter without fixed timings, pressing Space only when
    // the title listens.
    while (game.taskList.nextScene != Task::StageEnter) {
        if (game.titleTask.state() == TitleTask::WaitingForStart)
            space();
        frame(50);
    }
    sound.clear();
    // In one update StageEnter is delivered, finds no stage and moves on to StaffRoll, so no doors
    // or grid are drawn and only the roll's music plays.
    frame(1);
    EXPECT_EQ(currentScene, Task::StaffRoll);
    EXPECT_EQ(sound.events(), std::vector<Event>{music(17)});
    EXPECT_FALSE(draws("doorPanel"));
    EXPECT_FALSE(draws("grid"));
}

TEST_F(GameFlow, StaffRollShowsTheDataSetCreditInRowSeven)
{
    // A credit with no stages.
    startGame({"Data author", {}});
    walkTo(Task::StaffRoll);
    EXPECT_EQ(game.titleTask.dataCredit(), "Data author");
    for (int row = 1; row < 8; ++row)
        frame(3000); // one row per finished slide
    frame(1500);     // the eighth row half way in
    // After seven finished slides and half of the eighth, the counter reads 7.
    EXPECT_EQ(game.titleTask.counter(), 7);
    // An empty log leaves only this frame's texts to search.
    device.clearLog();
    drawnNames();
    bool creditSliding = false;
    for (const auto& text : device.texts())
        creditSliding |= text.text == "Data author" && text.x == 260 - 500 && text.colour == tovi::shell::kWhite;
    EXPECT_TRUE(creditSliding);
    frame(1500);
    // The rest of the last slide, then one frame to deliver StaffList.
    frame(1);
    EXPECT_EQ(currentScene, Task::StaffList);
    const auto names = drawnNames();
    // The list draws 32 texts, written as 8 * 2 * 2.
    EXPECT_EQ(std::count(names.begin(), names.end(), "text"), 8 * 2 * 2);
}

// What one scene is expected to draw.
struct DrawRow {
    Task::SceneID scene;
    bool doors;  // door panels, moving or closed
    bool frame;  // message frame
    bool gauges; // gauge panel
    bool cursor; // the text page's advance cursor
};

TEST_F(GameFlow, WhatEachSceneDraws)
{
    // Rows follow the walk: the first stage is cleared, the second is lost, and the game returns
    // to the title.
    const DrawRow table[] = {
        {Task::Title, false, false, false, false},      {Task::StageEnter, true, false, false, false},
        {Task::StageIntro, true, true, false, true},    {Task::Ready, true, true, true, false},
        {Task::Play, true, true, true, false},          {Task::Cleared, true, true, true, false},
        {Task::ClearMessage, true, true, false, true},  {Task::DoorsOpen, true, false, false, false},
        {Task::PictureView, false, false, false, true}, {Task::PictureMessage, false, true, false, true},
        {Task::StageEnter, true, false, false, false},  {Task::StageIntro, true, true, false, true},
        {Task::Play, true, true, true, false},          {Task::Failed, true, true, true, false},
        {Task::FailedMessage, true, true, true, true},  {Task::Title, false, false, false, false},
    };
    startGame({"c", {simpleStage(0), simpleStage(1)}});
    for (const DrawRow& row : table) {
        // Play waits for the test, so the outcome is taken from the row about to be walked to.
        if (currentScene == Task::Play)
            game.taskList.nextScene = row.scene == Task::Failed ? Task::Failed : Task::Cleared;
        walkTo(row.scene);
        const auto names = drawnNames();
        auto has = [&](const char* name) { return std::find(names.begin(), names.end(), name) != names.end(); };
        // Names the scene in any failure of this row.
        SCOPED_TRACE(row.scene);
        // Every scene draws the picture first.
        EXPECT_EQ(names.front(), "picture");
        EXPECT_EQ(has("doorPanel"), row.doors);
        // Doors and grid always appear together.
        EXPECT_EQ(has("grid"), row.doors);
        EXPECT_EQ(has("messageFrame"), row.frame);
        EXPECT_EQ(has("gaugePanel"), row.gauges);
        // The gauge panel and its gauges also appear together.
        EXPECT_EQ(has("gauge"), row.gauges);
        EXPECT_EQ(has("advanceCursor"), row.cursor);
    }
}

TEST_F(GameFlow, SpacePagesThroughALongStartMessage)
{
    // Five CRLF lines, one more than a page holds.
    std::string message;
    for (int line = 1; line <= 5; ++line)
        message += "line " + std::to_string(line) + "\r\n";
    startGame({"c", {{message, "clear", "picture"}}});
    walkTo(Task::StageIntro);
    // The first page holds four lines, with CRLF read as LF.
    EXPECT_EQ(game.textTask.page(), "line 1\nline 2\nline 3\nline 4\n");
    sound.clear();
    // Space on a page that is not the last turns the page with effect 4 and stays in the scene.
    space();
    EXPECT_EQ(game.textTask.page(), "line 5\n");
    EXPECT_EQ(sound.events(), std::vector<Event>{effect(4)});
    frame(10);
    EXPECT_EQ(currentScene, Task::StageIntro);
    // Space on the last page asks for Ready, which the next update delivers.
    space();
    frame(10);
    EXPECT_EQ(currentScene, Task::Ready);
}

// A stored message longer than any message may be is refused from the
// archive's directory, before it is unpacked, naming its entry, its size and
// the limit; one at the limit is read.
TEST_F(GameFlow, AMessageBeyondTheLimitIsRefusedFromItsSize)
{
    // The start message is exactly at the limit, and the clear message is one byte over it.
    const size_t limit = content::kLongestMessage;
    startGame({"c", {{std::string(limit, 'a'), std::string(limit + 1, 'b'), "picture"}}});
    // The clear message is the entry after the start message, so start + 1 is the over-long one.
    const auto start =
        static_cast<uint32_t>(content::stageEntry(content::kStandardBaseIndex, 0, content::startMessage));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(game.readText(start))).size(), limit);
    try {
        game.readText(start + 1);
        // Reached only if no error is thrown.
        ADD_FAILURE() << "read";
    } catch (const tovi::Error& error) {
        EXPECT_EQ(error.message(), "テキスト(データ番号 " + std::to_string(start + 1) + ")が長すぎます(" +
                                       std::to_string(limit + 1) + " バイト、" + std::to_string(limit) +
                                       " バイトまで)。");
    }
}

TEST_F(GameFlow, EmptyMessageShowsOnlyTheCursorAndOneSpaceMovesOn)
{
    startGame({"c", {{"", "clear", "picture"}}});
    walkTo(Task::StageIntro);
    const auto names = drawnNames();
    // With no text there are no text lines, only the cursor, and one Space leaves the scene.
    EXPECT_EQ(std::count(names.begin(), names.end(), "text"), 0);
    EXPECT_EQ(std::count(names.begin(), names.end(), "advanceCursor"), 1);
    space();
    frame(1);
    EXPECT_EQ(currentScene, Task::Ready);
}

TEST_F(GameFlow, EachStageResetsCellsLifeAndCoverWhileStocksSurvive)
{
    startGame({"c", {simpleStage(0), simpleStage(1)}});
    walkTo(Task::Play);
    // Entering Play sets both cell counts to the stage's quota and sets life to full.
    EXPECT_EQ(game.stageProgress.cellsLeft, StageProgress::cellsToClear(0));
    EXPECT_EQ(game.stageProgress.cellsTotal, StageProgress::cellsToClear(0));
    EXPECT_EQ(game.stageProgress.life, StageProgress::kFullLife);
    // Values the test sets to see which of them survive entering the next stage.
    game.stageProgress.cellsLeft = 0;
    game.stageProgress.rainStock = 7;
    game.taskList.nextScene = Task::Cleared;
    walkTo(Task::StageEnter);
    EXPECT_EQ(game.stageProgress.stageIndex, 1);
    // cellsLeft goes back to the new quota, while rainStock keeps its 7.
    EXPECT_EQ(game.stageProgress.cellsLeft, StageProgress::cellsToClear(1));
    EXPECT_EQ(game.stageProgress.rainStock, 7);
}

TEST(StageProgress, CellsToClearPerStage)
{
    // Each stage adds 10 to 250 (stage 35 gives 250 + 350 = 600) until the cap of 608, reached at
    // stage 36 and held after it.
    const std::pair<int, int> cases[] = {{0, 250}, {1, 260}, {35, 600}, {36, 608}, {37, 608}, {1000, 608}};
    for (auto [stage, cells] : cases)
        EXPECT_EQ(StageProgress::cellsToClear(stage), cells) << "stage " << stage;
}

TEST(InfoTask, LifeColours)
{
    // Read as ARGB, each band of 256 life moves one channel one step per point: 0-255 raises green
    // (128 gives 0x80), 256-511 lowers red (384 gives 0x7F), 512-767 raises blue (640 gives 0x80).
    // 256, 512 and 768 give the colour just below them.
    const std::pair<int, tovi::shell::Colour> cases[] = {
        {0, 0xFFFF0000},   {128, 0xFFFF8000}, {255, 0xFFFFFF00}, {256, 0xFFFFFF00}, {384, 0xFF7FFF00},
        {511, 0xFF00FF00}, {512, 0xFF00FF00}, {640, 0xFF00FF80}, {767, 0xFF00FFFF}, {768, 0xFF00FFFF},
    };
    for (auto [life, colour] : cases)
        EXPECT_EQ(InfoTask::lifeColour(life), colour) << "life " << life;
}

TEST(InfoTask, GaugeWidths)
{
    // Width is value * 512 / total, truncated: 767 * 512 / 768 = 511.33 gives 511, and 1 * 512 /
    // 768 gives 0.
    EXPECT_EQ(InfoTask::gaugeWidth(250, 250), 512);
    EXPECT_EQ(InfoTask::gaugeWidth(0, 250), 0);
    EXPECT_EQ(InfoTask::gaugeWidth(767, 768), 511);
    EXPECT_EQ(InfoTask::gaugeWidth(1, 768), 0);
}

} // namespace
} // namespace kerbloom::test
