// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The player's comforts in the real program, headless, on a copy of the
// generated standard archive, with settings and progress in the test's own
// folders: loudness from the menu, continuing at the third stage after a
// restart, key labels on the cover, the test-play sign and a refused
// test-play password.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "content/Screen.h"
#include "game/addon/AddOnData.h"
#include "game/addon/AddOnList.h"
#include "game/addon/DataSelectDialog.h"
#include "game/play/CoverCells.h"
#include "game/play/KeyLayout.h"
#include "game/play/enemies/Enemy.h"
#include "game/saved/Progress.h"
#include "game/saved/Settings.h"
#include "shell/Menu.h"
#include "shell/MenuBar.h"
#include "shell/SoundSet.h"
#include "shell/UiPainter.h"
#include "support/File.h"
#include "tests/addon/PackageFiles.h"
#include "tests/comfort/ComfortPlayer.h"
#include "tests/game/BuiltArchive.h"
#include "tests/game/PrivateHome.h"

namespace kerbloom {
namespace {

using test::ComfortPlayer;
using tovi::shell::MenuBar;

// The title waiting for a start is the safe point where scripts act before they change scenes.
bool titleWaits(ComfortPlayer& player)
{
    return currentScene == Task::Title && player.game().titleTask.state() == TitleTask::WaitingForStart;
}

class ComfortEndToEnd : public testing::Test {
protected:
    void SetUp() override
    {
        // Skips the test when the built standard archive cannot be copied into the program folder.
        if (!test::copyBuiltStandardArchive(program.path()))
            GTEST_SKIP() << "no standard archive at " << test::builtStandardArchive();
        // Headless also when started by hand.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        // An overwrite flag of 0 keeps a driver that is already chosen in the environment.
        // Settings, progress and the user folder go into the test's root.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        test::usePrivateHome(root.path());
        // The user's data folder is always this test's own, whatever the environment held before.
        setenv("XDG_DATA_HOME", user.path().c_str(), 1);
    }

    // The game starts from the program folder, with a test-play password only when one is given.
    LaunchOptions options(std::optional<std::string> password = std::nullopt) const
    {
        return {program.path(), std::move(password)};
    }

    tovi::TempDir root{"kerbloom-comfort-e2e"};
    tovi::Dir program{root.path() + "/program", true};
    tovi::Dir user{root.path() + "/user", true};
};

TEST_F(ComfortEndToEnd, VolumeItemsSetTheMixerAtOnceAndAreRemembered)
{
    using namespace tovi::shell;
    std::vector<std::pair<int, int>> volumes; // music, effects as the mixer has them
    // A step counter for the per-frame script. It reads the mixer, changes both volumes, reads it
    // again, opens the menu and photographs it, closes the menu, and finally closes the run.
    int step = 0;
    // One run at a time: the game holds its archive exclusively.
    auto first = std::make_unique<ComfortPlayer>(options(), [&](ComfortPlayer& self) {
        const SoundSet& sound = self.game().soundSet;
        if (!titleWaits(self))
            return;
        switch (step) {
        case 0:
            // Read before any command, so the first pair shows the starting loudness.
            volumes.emplace_back(sound.mixerMusicVolume(), sound.mixerEffectVolume());
            self.postCommand(musicVolumeCommand(1));
            // Toggling effects from full gives 0. Music step 1 is expected to give the mixer 16.
            self.postCommand(Command::EffectVolume);
            ++step;
            break;
        case 1:
            volumes.emplace_back(sound.mixerMusicVolume(), sound.mixerEffectVolume());
            self.openMenu(SDLK_o, SDL_SCANCODE_O);
            ++step;
            break;
        case 2:
            if (self.menuBar()->state() == MenuBar::State::Open) {
                self.shootPresented("volume_menu");
                // The run is closed only in a later frame, after the menu bar reports it is
                // closed.
                self.pressKey(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
                self.pressKey(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
                ++step;
            }
            break;
        default:
            if (self.menuBar()->state() == MenuBar::State::Closed)
                self.postClose();
        }
    });
    ASSERT_TRUE(first->play("volume"));
    const std::vector<std::pair<int, int>> expected{{SoundSet::kFullVolume, SoundSet::kFullVolume}, {16, 0}};
    EXPECT_EQ(volumes, expected);
    EXPECT_TRUE(first->menu()->isChecked(musicVolumeCommand(1)));
    EXPECT_FALSE(first->menu()->isChecked(musicVolumeCommand(kVolumeSteps)));
    EXPECT_TRUE(first->menu()->isChecked(Command::EffectVolume));
    EXPECT_EQ(first->shots.count("volume_menu"), 1u);
    // Destroying the first player before the second starts matters, because the game holds its
    // archive exclusively.
    first.reset();

    std::pair<int, int> restarted;
    ComfortPlayer second(options(), [&](ComfortPlayer& self) {
        const SoundSet& sound = self.game().soundSet;
        // Read in the very first frame, so it shows what the saved settings restored, not anything
        // changed in this run.
        restarted = {sound.mixerMusicVolume(), sound.mixerEffectVolume()};
        self.postClose();
    });
    ASSERT_TRUE(second.play("volume_again"));
    EXPECT_EQ(restarted, (std::pair{16, 0}));
    EXPECT_TRUE(second.menu()->isChecked(musicVolumeCommand(1)));
    EXPECT_EQ(second.settings().musicVolume, 1);
}

TEST_F(ComfortEndToEnd, TheScreenModeIsRememberedAndADamagedSettingsFileGivesTheDefaults)
{
    Settings full;
    full.fullScreen = true;
    ASSERT_TRUE(full.save(Settings::defaultPath()));
    bool windowedAtStart = true;
    // The first run starts full-screen from the saved settings, switches back to a window and
    // closes. That change must be saved.
    auto first = std::make_unique<ComfortPlayer>(options(), [&](ComfortPlayer& self) {
        windowedAtStart = self.windowed();
        self.postCommand(tovi::shell::Command::ScreenMode); // back to the window
        self.postClose();
    });
    ASSERT_TRUE(first->play("screen_mode"));
    first.reset();
    EXPECT_FALSE(windowedAtStart);
    EXPECT_FALSE(Settings::load(Settings::defaultPath()).fullScreen);

    std::ofstream(Settings::defaultPath()) << "[screen\nfull_screen=1\n";
    bool windowedAfterDamage = false;
    // Capture starts before the player is built, because the settings are read during
    // construction.
    testing::internal::CaptureStderr(); // the settings are read as the program is made
    ComfortPlayer second(options(), [&](ComfortPlayer& self) {
        windowedAfterDamage = self.windowed();
        self.postClose();
    });
    ASSERT_TRUE(second.play("damaged_settings"));
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(windowedAfterDamage);
    EXPECT_NE(said.find("settings.ini: line 1 skipped"), std::string::npos) << said;
}

TEST_F(ComfortEndToEnd, ARunThatReachedTheThirdStageContinuesThereAfterARestart)
{
    bool continueEnabledAtFirst = true;
    // Continue must be disabled before any progress exists. The run clears each stage and stops at
    // the third stage's intro (index 2).
    auto first = std::make_unique<ComfortPlayer>(options(), [&](ComfortPlayer& self) {
        Game& g = self.game();
        if (titleWaits(self)) {
            continueEnabledAtFirst = self.menu()->isEnabled(tovi::shell::Command::Continue);
            self.pressSpace();
        } else if (currentScene == Task::Play && self.sceneMs > 100 && g.stageProgress.cellsLeft > 0) {
            // Waits 100 ms into play before clearing every cell, so the stage has started
            // properly.
            self.clearEverything();
        } else if (currentScene == Task::StageIntro && g.stageProgress.stageIndex == 2) {
            self.shoot("continue_first_run_third_stage");
            self.postClose();
        }
        // The first stage's second page explains the special shots.
        if (currentScene == Task::StageIntro && g.textTask.page().find("Shift") != std::string::npos)
            self.shoot("first_stage_special_shots");
        // Turns text pages on every frame, so intros advance without a keypress.
        self.turnPages();
    });
    ASSERT_TRUE(first->play("continue_first"));
    EXPECT_EQ(first->shots.count("first_stage_special_shots"), 1u);
    first.reset();
    EXPECT_FALSE(continueEnabledAtFirst);
    // Progress keeps the furthest stage index reached under the standard archive's key.
    EXPECT_EQ(Progress(Progress::defaultPath()).furthest(Progress::kStandardKey), 2);

    // The values the continued stage starts with, to compare against a fresh stage's.
    struct {
        int stageIndex = -1, cellsTotal = 0, life = 0, rainStock = 0, healthStock = 0, timeStock = 0;
    } entered; // what the continued stage starts with
    int menuStep = 0;
    ComfortPlayer second(options(), [&](ComfortPlayer& self) {
        Game& g = self.game();
        // menuStep makes sure the menu is opened only once, even though the title keeps waiting
        // while it is open.
        if (titleWaits(self) && menuStep == 0) {
            self.openMenu(SDLK_g, SDL_SCANCODE_G);
            menuStep = 1;
        } else if (menuStep == 1 && self.menuBar()->state() == MenuBar::State::Open) {
            EXPECT_TRUE(self.menu()->isEnabled(tovi::shell::Command::Continue));
            self.shootPresented("continue_menu");
            self.pressKey(SDLK_c, SDL_SCANCODE_C); // the item's letter chooses it
            menuStep = 2;
        } else if (currentScene == Task::StageIntro) {
            entered.stageIndex = g.stageProgress.stageIndex;
            entered.cellsTotal = g.stageProgress.cellsTotal;
            entered.life = g.stageProgress.life;
            entered.rainStock = g.stageProgress.rainStock;
            entered.healthStock = g.stageProgress.healthStock;
            entered.timeStock = g.stageProgress.timeStock;
            self.shoot("continued_at_third_stage");
            self.postClose();
        }
    });
    ASSERT_TRUE(second.play("continue_second"));
    EXPECT_EQ(menuStep, 2);
    EXPECT_EQ(entered.stageIndex, 2);
    // A continued stage starts as new: its own cell count, full life and starting stocks, with
    // nothing carried over from the first run.
    EXPECT_EQ(entered.cellsTotal, StageProgress::cellsToClear(2));
    EXPECT_EQ(entered.life, StageProgress::kFullLife);
    for (int stock : {entered.rainStock, entered.healthStock, entered.timeStock})
        EXPECT_EQ(stock, StageProgress::kStartingStock);
}

// The labels' ink against the white cover; anti-aliased edges lie between.
int labelInk(const test::Pixels& screen, int key)
{
    // Counts the pixels near the key's centre that are close to the hints' colour.
    return test::pixelsNear(screen, keyX[key], keyY[key], 12, KeyHints::kColour, 40);
}

// The first key whose label no walker covers, nor will in the next frames.
int keyAwayFromWalkers(Game& game)
{
    // A key is clear when no enemy's hitTest touches its centre or any of the eight points 24
    // pixels away. If no key is clear, key 0 is used.
    constexpr float kReach = 24;
    for (int key = 0; key < kKeyCount; ++key) {
        bool clear = true;
        // Every walker is checked, so the chosen key is away from all of them, not just the
        // nearest one.
        for (const auto& enemy : game.enemyTask.enemies)
            for (float dx : {-kReach, 0.0f, kReach})
                for (float dy : {-kReach, 0.0f, kReach})
                    clear = clear && !enemy->hitTest(keyX[key] + dx, keyY[key] + dy);
        if (clear)
            return key;
    }
    return 0;
}

TEST_F(ComfortEndToEnd, KeyLabelsShowOnReadyLeaveAClearedBlockAndComeBackWithF1)
{
    int cleared = -1; // a key no walker is near when its block is worn
    std::array<bool, kKeyCount> onReady{}, afterClearing{}, afterStart{}, withF1{};
    int f1Step = 0;
    bool clearedAlready = false;
    ComfortPlayer player(options(), [&](ComfortPlayer& self) {
        Game& g = self.game();
        KeyHints& hints = g.keyHints;
        // The chain of else-ifs lets each frame do one thing. shoot() returning true is what
        // records a state.
        if (titleWaits(self))
            self.pressSpace();
        else if (currentScene == Task::Ready && !g.titleTask.blink() && self.shoot("hints_ready"))
            onReady = hints.shownKeys();
        else if (currentScene == Task::Play && !clearedAlready) {
            cleared = keyAwayFromWalkers(g);
            // The chosen block is worn once. The next frame's labels must drop only that key.
            clearBlock(g, cleared);
            clearedAlready = true;
        } else if (clearedAlready && self.shoot("hints_cleared_block")) {
            // The frame after the one that wore the block.
            afterClearing = hints.shownKeys();
        } else if (currentScene == Task::Play && self.sceneMs > KeyHints::kPlayShowMs + 200) {
            // After the play-start showing time, plus a 200 ms margin, all labels must be gone.
            if (f1Step == 0 && self.shoot("hints_after_start")) {
                afterStart = hints.shownKeys();
                // Presses F1 and holds it down. The later call with the flags reversed releases
                // it.
                self.pressKey(SDLK_F1, SDL_SCANCODE_F1, true, false);
                f1Step = 1;
            } else if (f1Step == 1 && hints.helpHeld && self.shoot("hints_f1_held")) {
                withF1 = hints.shownKeys();
                self.pressKey(SDLK_F1, SDL_SCANCODE_F1, false, true);
                f1Step = 2;
            } else if (f1Step == 2 && !hints.helpHeld) {
                EXPECT_FALSE(hints.visible());
                self.postClose();
            }
        }
        self.turnPages();
    });
    ASSERT_TRUE(player.play("hints"));
    ASSERT_GE(cleared, 0);
    // The expected label sets: all keys on Ready, and all except the worn key afterwards.
    std::array<bool, kKeyCount> all;
    all.fill(true);
    std::array<bool, kKeyCount> allButCleared = all;
    allButCleared[cleared] = false;
    EXPECT_EQ(onReady, all);
    EXPECT_EQ(afterClearing, allButCleared);
    EXPECT_EQ(afterStart, (std::array<bool, kKeyCount>{}));
    EXPECT_EQ(withF1, allButCleared);
    EXPECT_EQ(player.game().keyHints.labels()[keyIndexOf('Q')], "Q");

    // On screen: ink at the labelled keys, little where the block is worn
    // (the picture shows there, paled by the half-worn cover) and little once
    // the labels have gone (walkers' outlines). Walkers may cross a few keys;
    // the ready sign is blinked off.
    auto inkOf = [&](const char* shot) {
        // Returns the total ink over all keys and the number of keys with more than 4 inked
        // pixels.
        int total = 0, inked = 0;
        for (int key = 0; key < kKeyCount; ++key) {
            const int ink = labelInk(player.shots[shot], key);
            total += ink;
            inked += ink > 4;
        }
        return std::pair{total, inked};
    };
    const auto [readyInk, inkedOnReady] = inkOf("hints_ready");
    // Up to 4 keys may be hidden by walkers and still pass.
    EXPECT_GE(inkedOnReady, kKeyCount - 4);
    // The worn key must have less than a third of its ink on Ready.
    EXPECT_LT(labelInk(player.shots["hints_cleared_block"], cleared) * 3,
              labelInk(player.shots["hints_ready"], cleared));
    // Keys run ten to a row, so a key at the end of a row (index % 10 == 9) is compared with its
    // left neighbour rather than one on the next row.
    const int neighbour = cleared % 10 == 9 ? cleared - 1 : cleared + 1;
    EXPECT_GT(labelInk(player.shots["hints_cleared_block"], neighbour), 4);
    // Once the labels are gone, all keys together must have under a fifth of the ink they had on
    // Ready.
    EXPECT_LT(inkOf("hints_after_start").first * 5, readyInk);
    EXPECT_GT(inkOf("hints_f1_held").second, kKeyCount - 6);
}

// The sign's yellow in the top right corner.
int signInk(const test::Pixels& screen)
{
    // Counts pixels near the point (580, 12) that are close to the sign's yellow.
    return test::pixelsNear(screen, 580, 12, 48, 0xFFFFE040, 40);
}

TEST_F(ComfortEndToEnd, ARefusedPasswordIsSaidOnceAndTestPlayShowsItsSign)
{
    // The package is built in the user folder with a password and saved as the chosen data. It is
    // then started once with a wrong password and once with the right one.
    const std::string package = test::PackageFiles(user.path()).build("secret.ZUDA", "secret", 1);
    Settings remembered;
    remembered.dataSet = package;
    ASSERT_TRUE(remembered.save(Settings::defaultPath()));

    bool refusedTestPlay = true, refusedAddOn = false;
    // With a wrong password, the title comes up and the add-on is still in use, but not as a test
    // play.
    auto refused = std::make_unique<ComfortPlayer>(options("wrong"), [&](ComfortPlayer& self) {
        if (titleWaits(self) && self.shoot("test_play_refused_title")) {
            refusedTestPlay = self.game().testPlay;
            refusedAddOn = self.game().addOnInUse();
            self.postClose();
        }
    });
    // The refusal text is written to stderr, and it is captured to be checked.
    testing::internal::CaptureStderr();
    ASSERT_TRUE(refused->play("password_refused"));
    const std::string said = testing::internal::GetCapturedStderr();
    // The refusal is shown in exactly one message box. The player saves its picture under the
    // run's name plus "_message_box_1".
    EXPECT_EQ(refused->messageBoxes, 1);
    EXPECT_NE(said.find(AddOnData::kPasswordRefusedText), std::string::npos) << said;
    EXPECT_TRUE(refusedAddOn);
    EXPECT_FALSE(refusedTestPlay);
    EXPECT_EQ(refused->shots.count("password_refused_message_box_1"), 1u);
    // Fewer than 10 yellow pixels means the test-play sign is absent.
    EXPECT_LT(signInk(refused->shots["test_play_refused_title"]), 10);
    refused.reset();

    bool testPlay = false;
    // With the right password, the test-play sign must be drawn by the Ready scene.
    ComfortPlayer accepted(options("secret"), [&](ComfortPlayer& self) {
        if (titleWaits(self))
            self.pressSpace();
        else if (currentScene == Task::Ready && self.shoot("test_play_sign")) {
            testPlay = self.game().testPlay;
            self.postClose();
        }
        self.turnPages();
    });
    ASSERT_TRUE(accepted.play("test_play"));
    EXPECT_EQ(accepted.messageBoxes, 0);
    EXPECT_TRUE(testPlay);
    EXPECT_GT(signInk(accepted.shots["test_play_sign"]), 30);
}

// Opens the data selection at the waiting title; closes the run once the
// dialog is gone again.
ComfortPlayer::Script openDataSelection()
{
    // opened lives in the lambda and persists across frames. The first time the title waits, the
    // script opens the data selection. When the title waits again, it also asks the run to close.
    return [opened = false](ComfortPlayer& self) mutable {
        if (!titleWaits(self))
            return;
        if (opened)
            self.postClose();
        opened = true;
        self.postCommand(tovi::shell::Command::ChangeData);
    };
}

TEST_F(ComfortEndToEnd, TheDataSelectionShowsAPackagesPictureAuthorAndStages)
{
    // The package goes into the user folder that SetUp redirected.
    std::filesystem::create_directories(AddOnList::userFolder());
    test::PackageFiles(AddOnList::userFolder()).build("summer.ZUDA", "", 3, "夏の作者");
    int clientTop = 0; // where the shell puts the dialog's client area
    // The second script runs once per dialog frame. Down selects the only package, F2 forces one
    // more frame, that frame is photographed, and Escape ends the dialog.
    ComfortPlayer player(options(), openDataSelection(), [&](ComfortPlayer& self, int frame) {
        // A frame is on screen when the next one begins: each key below
        // makes one, and F2 is a key the dialog ignores.
        if (frame == 0) {
            // The caption is the line height plus 10. The dialog and its caption are centred
            // vertically together, and the client area starts below the caption.
            const int caption = self.painter()->lineHeight() + 10;
            clientTop = (content::kScreenHeight - DataSelectDialog::kHeight - caption) / 2 + caption;
            self.pressKey(SDLK_DOWN, SDL_SCANCODE_DOWN);
            self.pressKey(SDLK_F2, SDL_SCANCODE_F2);
        } else if (frame == 1) {
            self.shootPresented("data_selection_details");
        } else if (frame == 2) {
            self.pressKey(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
        }
    });
    ASSERT_TRUE(player.play("data_selection_details"));
    ASSERT_EQ(player.shots.count("data_selection_details"), 1u);
    // The title picture in small: the maker's test pictures are colourful,
    // the dialog's face is grey.
    const test::Pixels& screen = player.shots["data_selection_details"];
    // The dialog is centred horizontally. The picture's place is measured from the dialog's left
    // edge.
    const int left = (content::kScreenWidth - DataSelectDialog::kWidth) / 2;
    int colourful = 0;
    const tovi::shell::Rect place = DataSelectDialog::kPictureRect;
    // Samples every third pixel inside the picture's place, leaving a 1-pixel margin at its edges.
    for (int y = clientTop + place.top + 1; y < clientTop + place.bottom - 1; y += 3)
        for (int x = left + place.left + 1; x < left + place.right - 1; x += 3) {
            const uint32_t p = screen.at(x, y);
            const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
            // A pixel counts as colourful when its strongest and weakest channels differ by more
            // than 60. The dialog's grey has nearly equal channels.
            colourful += std::max({r, g, b}) - std::min({r, g, b}) > 60;
        }
    // More than half of 53 × 39 pixels must be colourful.
    EXPECT_GT(colourful, 53 * 39 / 2);
}

TEST_F(ComfortEndToEnd, WithNoPackageTheDataSelectionNamesTheFoldersAndMakesTheUsersOwn)
{
    // This folder does not exist yet, so neither does the user's add-on folder within it.
    const std::string dataHome = root.path() + "/fresh";
    // Overrides the folder SetUp chose, for this test only.
    setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
    ComfortPlayer player(options(), openDataSelection(), [&](ComfortPlayer& self, int frame) {
        if (frame == 0) {
            self.shootPresented("data_selection_no_package");
            self.pressKey(SDLK_F2, SDL_SCANCODE_F2);
        } else if (frame == 1) {
            // From the list: past the greyed "決定" to "キャンセル",
            // "標準データを使用" and "フォルダを作成".
            for (int i = 0; i < 3; ++i)
                self.pressKey(SDLK_TAB, SDL_SCANCODE_TAB);
            // Three Tabs from the list, with Decide greyed out, reach the create-folder button,
            // and Space presses it.
            self.pressKey(SDLK_SPACE, SDL_SCANCODE_SPACE);
            // The five keys of frame 1 make frames 2 to 6. Frame 6 therefore shows the dialog
            // after the folder was made.
            self.pressKey(SDLK_F2, SDL_SCANCODE_F2);
        } else if (frame == 6) {
            self.shootPresented("data_selection_folder_made");
            self.pressKey(SDLK_F2, SDL_SCANCODE_F2);
        } else if (frame == 7) {
            self.pressKey(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
        }
    });
    ASSERT_TRUE(player.play("data_selection_empty"));
    // The dialog made the user folder under the fresh data home.
    EXPECT_TRUE(std::filesystem::is_directory(dataHome + "/kerbloom"));
    EXPECT_EQ(player.shots.count("data_selection_no_package"), 1u);
    EXPECT_EQ(player.shots.count("data_selection_folder_made"), 1u);
}

} // namespace
} // namespace kerbloom
