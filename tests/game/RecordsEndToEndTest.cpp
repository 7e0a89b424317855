// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The real program's help, records and watched replays, headless: a stage
// cleared through the application becomes a record ("新記録！" only when it is
// one) with its replay, 記録 lists it and plays it in the window, and the help
// pages turn and close.
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "content/EntryLayout.h"
#include "content/Screen.h"
#include "game/app/GameApp.h"
#include "game/app/GameWindow.h"
#include "game/help/HowToPlayDialog.h"
#include "game/records/RecordsDialog.h"
#include "game/replay/ReplayFile.h"
#include "game/replay/ReplayPlayer.h"
#include "shell/SdlDevice.h"
#include "shell/UiPainter.h"
#include "shell/VirtualKey.h"
#include "support/File.h"
#include "tests/game/BuiltArchive.h"
#include "tests/game/PrivateHome.h"

namespace kerbloom {
namespace {

using tovi::shell::KeyEvent;

constexpr int kFrameMs = 16;
constexpr int kLongestShowFrames = 20'000;
// Where the line under the clear sign may draw: below the sign (its foot at
// 190), above the message window.
constexpr int kClearNoteTop = 190;
constexpr int kClearNoteBottom = 230;

class RecordsApp : public GameApp {
public:
    explicit RecordsApp(const std::string& programDir) : GameApp(LaunchOptions{programDir, std::nullopt, true}) {}
    using GameApp::onCommand;
    using GameApp::onKey;
    using GameApp::onStart;
    using GameApp::render;
    using GameApp::update;
};

class RecordsEndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!test::copyBuiltStandardArchive(dir.path()))
            GTEST_SKIP() << "no standard archive at " << test::builtStandardArchive();
        test::usePrivateHome(dir.path());
        std::filesystem::create_directories(KERBLOOM_SCREENSHOT_DIR);
    }
    void TearDown() override { currentScene = Task::Title; }

    void start(RecordsApp& app)
    {
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        app.create(gameWindow("Kerbloom records " + name, tovi::shell::DeviceKind::Software));
        app.onStart();
    }

    // The stage played through the application's own keys and frames, as a
    // player would have played it.
    static void playThrough(RecordsApp& app, const Replay& replay)
    {
        const ReplayPlayer stageAsItBegan(app.game(), replay);
        std::size_t next = 0;
        for (uint32_t frame = 0; frame < replay.frames.size(); ++frame) {
            for (; next < replay.keys.size() && replay.keys[next].frame == frame; ++next) {
                const KeyPress& press = replay.keys[next];
                app.onKey(KeyEvent::press(press.code, false, {.shift = press.shift, .ctrl = press.ctrl}));
            }
            app.update(replay.frames[frame]);
        }
    }

    static void key(RecordsApp& app, SDL_Keycode sym)
    {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = sym;
        app.offer(event);
    }

    // The game's own picture of this moment.
    static tovi::shell::SdlDevice::Pixels picture(RecordsApp& app, const std::string& name)
    {
        app.render();
        app.sdlDevice()->savePng(std::string(KERBLOOM_SCREENSHOT_DIR) + "/" + name + ".png");
        return app.sdlDevice()->readPixels();
    }

    // The shell's picture: the game's last one with the dialogs over it.
    static tovi::shell::SdlDevice::Pixels shot(RecordsApp& app, const std::string& name)
    {
        app.repaint();
        app.sdlDevice()->savePng(std::string(KERBLOOM_SCREENSHOT_DIR) + "/" + name + ".png");
        return app.sdlDevice()->readPixels();
    }

    std::string statePath(const std::string& name) const { return dir.path() + "/state/kerbloom/" + name; }
    std::optional<std::filesystem::file_time_type> modified(const std::string& name) const
    {
        std::error_code error;
        const auto time = std::filesystem::last_write_time(statePath(name), error);
        return error ? std::nullopt : std::optional(time);
    }

    tovi::TempDir dir{"kerbloom-records-e2e"};
    const Replay cleared = readReplay(std::string(KERBLOOM_GOLDEN_REPLAYS) + "/stage1-clear.kbreplay");
};

TEST_F(RecordsEndToEnd, AClearBecomesARecordOnlyWhenItBeatsTheBest)
{
    // What cannot be read is passed over: the first clear is still a record.
    std::filesystem::create_directories(statePath(""));
    std::ofstream(statePath("records.ini")) << "[standard/1]\ntime_ms=soon\n";
    RecordsApp app(dir.path());
    start(app);

    playThrough(app, cleared);
    const std::string first = app.game().titleTask.clearNote;
    EXPECT_NE(first.find("タイム " + formatPlayTime(cleared.playTimeMs())), std::string::npos) << first;
    EXPECT_NE(first.find("新記録！"), std::string::npos) << first;
    // The line stands under the clear sign, and nothing else changes with it.
    app.update(kFrameMs);
    ASSERT_EQ(app.game().titleTask.state(), TitleTask::ClearShown);
    const auto withNote = picture(app, "clear_new_record");
    app.game().titleTask.clearNote.clear();
    const auto withoutNote = picture(app, "clear_without_note");
    int changedRows = 0;
    for (int y = 0; y < withNote.height; ++y) {
        bool changed = false;
        for (int x = 0; x < withNote.width; ++x)
            changed = changed || withNote.at(x, y) != withoutNote.at(x, y);
        EXPECT_TRUE(!changed || (y >= kClearNoteTop && y < kClearNoteBottom)) << "row " << y;
        changedRows += changed ? 1 : 0;
    }
    EXPECT_GT(changedRows, 10);
    app.game().titleTask.clearNote = first;
    const std::optional<StageRecord> kept = Records(statePath("records.ini")).best(Progress::kStandardKey, 0);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->timeMs, cleared.playTimeMs());
    EXPECT_EQ(kept->lifeLeft, cleared.outcome.life);
    EXPECT_GT(kept->shotsFired, 0);
    EXPECT_GT(kept->accuracyPercent(), 50);
    const Replay best = readReplay(statePath("replays/standard-stage1.kbreplay"));
    EXPECT_EQ(best.keys, cleared.keys);
    EXPECT_EQ(best.outcome, cleared.outcome);

    playThrough(app, cleared);
    const std::string second = app.game().titleTask.clearNote;
    EXPECT_EQ(second.find("新記録！"), std::string::npos) << "as fast is no record: " << second;
    EXPECT_NE(second.find("最高 " + formatPlayTime(cleared.playTimeMs())), std::string::npos) << second;
}

// 記録 lists the clear; 再生 plays it in the window to its clear sign and back
// to the title, leaving the player's progress and records as they were;
// Escape ends a show at once.
TEST_F(RecordsEndToEnd, TheBestClearPlaysInTheWindow)
{
    RecordsApp app(dir.path());
    start(app);
    playThrough(app, cleared);
    const auto recordsBefore = modified("records.ini");
    const auto progressBefore = modified("progress.ini");
    ASSERT_TRUE(recordsBefore);

    for (const bool stopEarly : {false, true}) {
        app.game().revertToStandardData();
        app.onCommand(tovi::shell::Command::Records);
        ASSERT_TRUE(app.dialogUp());
        if (!stopEarly) {
            const auto pixels = shot(app, "records_dialog");
            const int caption = app.painter()->lineHeight() + 10;
            const int left = (content::kScreenWidth - RecordsDialog::kWidth) / 2;
            const int top = (content::kScreenHeight - RecordsDialog::kHeight - caption) / 2 + caption;
            const int rowY = top + RecordsDialog::kTableTop + RecordsDialog::kRowHeight + 2;
            EXPECT_EQ(pixels.at(left + RecordsDialog::kWidth / 2, rowY), tovi::shell::ui::kHighlight)
                << "the first stage's row, selected";
        }
        key(app, SDLK_RETURN);
        ASSERT_FALSE(app.dialogUp());
        std::set<int> scenes;
        int frames = 0;
        for (; frames < kLongestShowFrames && !(frames > 0 && currentScene == Task::Title); ++frames) {
            if (stopEarly && frames == 100)
                app.onKey(KeyEvent::press(tovi::shell::vk::Escape));
            app.update(kFrameMs);
            scenes.insert(currentScene);
        }
        EXPECT_EQ(currentScene, Task::Title) << "back at the title after " << frames << " frames";
        EXPECT_EQ(scenes.count(Task::Cleared), stopEarly ? 0u : 1u);
        EXPECT_EQ(scenes.count(Task::Play), 1u);
    }
    EXPECT_EQ(modified("records.ini"), recordsBefore);
    EXPECT_EQ(modified("progress.ini"), progressBefore);
}

// 遊び方 turns its pages with the arrows (screenshots kept), each page drawn
// differently, and closes with Escape; バージョン情報 says where the records are.
TEST_F(RecordsEndToEnd, TheHelpPagesTurnAndClose)
{
    RecordsApp app(dir.path());
    start(app);
    app.onCommand(tovi::shell::Command::HowToPlay);
    ASSERT_TRUE(app.dialogUp());
    std::set<std::vector<uint32_t>> pages;
    for (int page = 0; page < HowToPlayDialog::pageCount(); ++page) {
        pages.insert(shot(app, "help_page_" + std::to_string(page + 1)).argb);
        key(app, SDLK_RIGHT);
    }
    EXPECT_EQ(pages.size(), static_cast<std::size_t>(HowToPlayDialog::pageCount()));
    EXPECT_EQ(pages.count(shot(app, "help_page_again").argb), 1u) << "past the last page comes the first";
    key(app, SDLK_ESCAPE);
    EXPECT_FALSE(app.dialogUp());

    testing::internal::CaptureStderr();
    app.onCommand(tovi::shell::Command::About);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(app.dialogUp());
    EXPECT_NE(said.find("GPL-3.0-or-later"), std::string::npos) << said;
    EXPECT_NE(said.find(statePath("records.ini")), std::string::npos) << said;
}

} // namespace
} // namespace kerbloom
