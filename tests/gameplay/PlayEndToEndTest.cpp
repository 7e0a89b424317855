// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The real program headless on the generated standard archive, played
// through by a scripted player who presses keys as SDL key events: one wins
// stage 0 by shooting the keys of standing blocks away from walkers, one
// loses it by shooting walkers. Screenshots are left in the build folder.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "game/app/GameApp.h"
#include "game/app/GameWindow.h"
#include "game/play/CoverCells.h"
#include "game/play/KeyLayout.h"
#include "game/play/enemies/Enemy.h"
#include "game/play/enemies/ItemEnemy.h"
#include "game/play/enemies/Walker.h"
#include "shell/SdlDevice.h"
#include "support/Error.h"
#include "support/File.h"
#include "support/Random.h"
#include "tests/game/BuiltArchive.h"
#include "tests/game/PrivateHome.h"

namespace kerbloom {
namespace {

// Game time runs this many times faster than the clock, so that a stage
// takes seconds.
constexpr uint32_t kTimeLapse = 8;
constexpr uint32_t kGameTimeLimit = 20 * 60 * 1000;

SDL_Scancode scancodeOf(int code)
{
    if (code >= 'A' && code <= 'Z')
        return static_cast<SDL_Scancode>(SDL_SCANCODE_A + (code - 'A'));
    if (code >= '1' && code <= '9')
        return static_cast<SDL_Scancode>(SDL_SCANCODE_1 + (code - '1'));
    if (code == '0')
        return SDL_SCANCODE_0;
    if (code == 188)
        return SDL_SCANCODE_COMMA;
    if (code == 190)
        return SDL_SCANCODE_PERIOD;
    return code == 13 ? SDL_SCANCODE_RETURN : SDL_SCANCODE_SPACE;
}

class ScriptedPlayer : public GameApp {
public:
    enum class Aim { Blocks, Walkers };

    ScriptedPlayer(LaunchOptions options, Aim aim, std::string shotDir)
        : GameApp(std::move(options)), aim_(aim), shotDir_(std::move(shotDir))
    {
    }

    std::vector<int> scenes;     // every scene seen, in order, without repeats
    std::set<std::string> shots; // screenshots taken
    bool clearText = false;      // the clear message was on a page
    bool pictureText = false;    // the picture message was on a page
    int stageEntered = -1;       // stage index at the last StageEnter
    int shotsFired = 0;
    int lowestRainStock = 3; // the win opens with the three rain shots (Ctrl)
    bool timedOut = false;

protected:
    void update(uint32_t elapsedMs) override
    {
        GameApp::update(elapsedMs * kTimeLapse);
        played_ += elapsedMs * kTimeLapse;
        sceneTime_ += elapsedMs * kTimeLapse;
        if (played_ > kGameTimeLimit) {
            timedOut = true;
            postClose();
        }
    }

    bool render() override
    {
        const bool result = GameApp::render();
        if (scenes.empty() || scenes.back() != currentScene) {
            scenes.push_back(currentScene);
            sceneTime_ = 0;
        }
        play();
        return result;
    }

private:
    void play()
    {
        Game& g = game();
        switch (currentScene) {
        case Task::Title:
            if (aim_ == Aim::Walkers && stageEntered >= 0)
                postClose(); // back at the title after the lost stage
            else if (g.titleTask.state() == TitleTask::WaitingForStart)
                pressOnce(kSpaceKey);
            break;
        case Task::StageEnter:
            stageEntered = g.stageProgress.stageIndex;
            if (stageEntered == 1)
                postClose();
            break;
        case Task::Play:
            lowestRainStock = std::min(lowestRainStock, g.stageProgress.rainStock);
            if (!g.bulletTask.shotInFlight)
                aim();
            if (hasItemsAndMarks())
                shoot("play");
            break;
        case Task::Cleared:
            if (sceneTime_ > 600)
                shoot("cleared");
            break;
        case Task::DoorsOpen:
            if (g.doorTask.movement.elapsedMs >= 1500)
                shoot("doors_open_half");
            break;
        case Task::Failed:
            if (sceneTime_ > 2000)
                shoot("failed");
            break;
        default:
            break;
        }
        if (g.textTask.active()) {
            clearText |= currentScene == Task::ClearMessage;
            pictureText |= currentScene == Task::PictureMessage;
            pressOnce(kSpaceKey);
        }
    }

    // One press per scene state is enough and keeps pages from flying by.
    void pressOnce(int code)
    {
        if (sceneTime_ < 200 || sceneTime_ - lastPress_ < 200)
            return;
        lastPress_ = sceneTime_;
        press(code);
    }

    void aim()
    {
        const int key = aim_ == Aim::Blocks ? standingBlockAwayFromWalkers() : keyOnAWalker();
        if (key < 0)
            return;
        ++shotsFired;
        const bool rain = aim_ == Aim::Blocks && rainShots_ < 3;
        rainShots_ += rain;
        press(keyCodes[key], rain ? KMOD_LCTRL : KMOD_NONE);
    }

    bool walkerAt(int key)
    {
        for (const auto& enemy : game().enemyTask.enemies)
            if (enemy->layer == Enemy::kWalkerLayer &&
                enemy->hitTest(static_cast<float>(keyX[key]), static_cast<float>(keyY[key])))
                return true;
        return false;
    }

    int standingBlockAwayFromWalkers()
    {
        tovi::shell::LockableTexture& grid = game().coverGrid.lockable();
        tovi::shell::LockedRect locked;
        if (!grid.lock(nullptr, locked))
            return -1;
        int best = -1;
        int bestStanding = 0;
        for (int key = 0; key < kKeyCount; ++key) {
            const CellBlock block = blockOf(key);
            int standing = 0;
            for (int r = block.row; r < block.row + 4; ++r)
                for (int c = block.column; c < block.column + 4; ++c)
                    standing += locked.bits[r * locked.pitch + c * 4 + 3] >= 128;
            if (standing > bestStanding && !walkerAt(key)) {
                best = key;
                bestStanding = standing;
            }
        }
        grid.unlock();
        return best;
    }

    int keyOnAWalker()
    {
        for (int key = 0; key < kKeyCount; ++key)
            if (walkerAt(key))
                return key;
        return -1;
    }

    bool hasItemsAndMarks()
    {
        Game& g = game();
        bool walkers = false;
        bool items = false;
        for (const auto& enemy : g.enemyTask.enemies) {
            walkers |= enemy->layer == Enemy::kWalkerLayer;
            items |= enemy->layer == Enemy::kItemLayer && !static_cast<const ItemEnemy&>(*enemy).collected;
        }
        return walkers && items && !g.hitMarkTask.marks.empty();
    }

    void shoot(const std::string& name)
    {
        if (shots.insert(name).second)
            sdlDevice()->savePng(shotDir_ + "/" + name + ".png");
    }

    // The modifiers travel with the event only: the game must read them as
    // they were at the key.
    void press(int code, SDL_Keymod modifiers = KMOD_NONE)
    {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.windowID = SDL_GetWindowID(window());
        event.key.keysym.scancode = scancodeOf(code);
        event.key.keysym.sym = SDL_GetKeyFromScancode(event.key.keysym.scancode);
        event.key.keysym.mod = modifiers;
        SDL_PushEvent(&event);
        event.type = SDL_KEYUP;
        SDL_PushEvent(&event);
    }

    Aim aim_;
    std::string shotDir_;
    uint32_t played_ = 0;
    uint32_t sceneTime_ = 0;
    uint32_t lastPress_ = 0;
    int rainShots_ = 0;
};

class PlayEndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Headless whatever the runner passed: no display, no sound device.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        if (!std::filesystem::exists(test::builtStandardArchive()))
            GTEST_SKIP() << "no standard archive at " << test::builtStandardArchive();
        std::filesystem::create_directories(shotDir);
        test::usePrivateHome(programDir.path());
    }

    // Runs the program to its end with the player's aim.
    std::unique_ptr<ScriptedPlayer> play(ScriptedPlayer::Aim aim, const std::string& name)
    {
        // A program folder of its own, with the archive beside the program
        // as installed.
        EXPECT_TRUE(test::copyBuiltStandardArchive(programDir.path()));
        LaunchOptions options;
        options.programDir = programDir.path();
        auto player = std::make_unique<ScriptedPlayer>(options, aim, shotDir + "/" + name);
        std::filesystem::create_directories(shotDir + "/" + name);
        try {
            // A title of its own: the single-instance guard is named after it,
            // and the end-to-end runs may go side by side.
            const std::string title = std::string(kTitle) + " gameplay " + name;
            player->create(kerbloom::gameWindow(title, tovi::shell::DeviceKind::Software));
            tovi::Random::global().seed(2026, [] { return 99; });
            EXPECT_EQ(player->run(), 0);
        } catch (const tovi::Error& error) {
            ADD_FAILURE() << error.message();
        }
        EXPECT_FALSE(player->timedOut);
        return player;
    }

    static bool inOrder(const std::vector<int>& seen, const std::vector<int>& wanted)
    {
        std::size_t next = 0;
        for (int scene : seen)
            if (next < wanted.size() && scene == wanted[next])
                ++next;
        return next == wanted.size();
    }

    std::string shotDir = KERBLOOM_SCREENSHOT_DIR;
    tovi::TempDir programDir{"kerbloom-gameplay-e2e"};
};

TEST_F(PlayEndToEnd, ShootingStandingBlocksAwayFromWalkersWinsTheFirstStage)
{
    const auto player = play(ScriptedPlayer::Aim::Blocks, "win");
    EXPECT_TRUE(inOrder(player->scenes, {Task::Play, Task::Cleared, Task::ClearMessage, Task::DoorsOpen,
                                         Task::PictureView, Task::PictureMessage, Task::StageEnter}));
    EXPECT_EQ(std::count(player->scenes.begin(), player->scenes.end(), Task::Failed), 0);
    EXPECT_TRUE(player->clearText);
    EXPECT_TRUE(player->pictureText);
    EXPECT_EQ(player->stageEntered, 1);
    EXPECT_GE(player->shotsFired, 100);
    EXPECT_EQ(player->lowestRainStock, 0);
    for (const char* shot : {"play", "cleared", "doors_open_half"})
        EXPECT_EQ(player->shots.count(shot), 1u) << shot;
}

TEST_F(PlayEndToEnd, ShootingWalkersLosesTheStage)
{
    const auto player = play(ScriptedPlayer::Aim::Walkers, "lose");
    EXPECT_TRUE(inOrder(player->scenes, {Task::Play, Task::Failed, Task::FailedMessage, Task::Title}));
    EXPECT_EQ(std::count(player->scenes.begin(), player->scenes.end(), Task::Cleared), 0);
    EXPECT_EQ(player->stageEntered, 0);
    EXPECT_EQ(player->shots.count("failed"), 1u);
}

} // namespace
} // namespace kerbloom
