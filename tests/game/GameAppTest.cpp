// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The application's input handling and the command line.
#include <gtest/gtest.h>

#include <SDL.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "game/app/GameApp.h"
#include "game/app/GameWindow.h"
#include "game/app/ProgramEntry.h"
#include "shell/VirtualKey.h"
#include "support/File.h"
#include "tests/standins/SoundRecorder.h"

namespace kerbloom {
namespace {

using tovi::shell::KeyEvent;
using Call = tovi::shell::SoundRecorder::Call;

// What reached the tasks: each key with the modifiers the game saw with it.
class KeyProbe : public Task {
public:
    explicit KeyProbe(const Game& game) : game_(game) {}
    void onKey(int key) override
    {
        keys.push_back(key);
        modifiers.push_back(game_.keyModifiers);
    }
    std::vector<int> keys;
    std::vector<tovi::shell::KeyModifiers> modifiers;

private:
    const Game& game_;
};

class OpenGameApp : public GameApp {
public:
    OpenGameApp() : GameApp(LaunchOptions{}) {}
    using GameApp::onCommand;
    using GameApp::onKey;
};

// The game's window on the offscreen driver, its keys probed and its sounds recorded.
class GameAppWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        app.create(gameWindow("KerbloomGameAppTest-" + std::to_string(::getpid()), tovi::shell::DeviceKind::Software));
        app.game().taskList.add(probe);
        app.game().useSoundPlayer(sound);
    }
    void TearDown() override { currentScene = Task::Title; }

    void key(SDL_Keycode sym, SDL_Scancode scancode, bool down = true, Uint16 modifiers = KMOD_NONE)
    {
        SDL_Event event{};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.keysym.sym = sym;
        event.key.keysym.scancode = scancode;
        event.key.keysym.mod = modifiers;
        app.offer(event);
    }
    void focus(bool gained)
    {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = gained ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
        app.offer(event);
    }

    OpenGameApp app;
    KeyProbe probe{app.game()};
    tovi::shell::SoundRecorder sound;
};

// Shift+Q goes from the SDL event to the tasks in one walk, its modifiers
// with it; SDL's own modifier state is neither read nor written.
TEST_F(GameAppWindow, AKeyReachesTheTasksOnceWithItsOwnModifiers)
{
    SDL_SetModState(KMOD_NONE);
    key(SDLK_q, SDL_SCANCODE_Q, true, KMOD_LSHIFT);
    key(SDLK_q, SDL_SCANCODE_Q, false, KMOD_LSHIFT);
    ASSERT_EQ(probe.keys, std::vector<int>{'Q'});
    EXPECT_TRUE(probe.modifiers[0].shift);
    EXPECT_FALSE(probe.modifiers[0].ctrl);
    EXPECT_EQ(SDL_GetModState(), KMOD_NONE);
    EXPECT_FALSE(app.game().keyModifiers.shift) << "only while the key is handled";
}

// Whatever pauses the game pauses its music, and it goes on with the game.
TEST_F(GameAppWindow, TheMusicPausesAndResumesWithTheGame)
{
    currentScene = Task::Play;
    focus(false);
    focus(true);
    key(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
    key(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
    key(SDLK_F10, SDL_SCANCODE_F10);
    key(SDLK_F10, SDL_SCANCODE_F10, false);
    EXPECT_TRUE(app.pause().paused()) << "the menu bar is selected";
    key(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
    EXPECT_FALSE(app.pause().paused());
    using Event = tovi::shell::SoundRecorder::Event;
    const std::vector<Event> want = {{Call::PauseMusic, -1},  {Call::ResumeMusic, -1}, {Call::PauseMusic, -1},
                                     {Call::ResumeMusic, -1}, {Call::PauseMusic, -1},  {Call::ResumeMusic, -1}};
    EXPECT_EQ(sound.events(), want);
}

TEST(GameApp, AutoRepeatedKeysDoNotReachTheTasks)
{
    OpenGameApp app;
    KeyProbe probe(app.game());
    app.game().taskList.add(probe);
    app.onKey(KeyEvent::press(kSpaceKey));
    app.onKey(KeyEvent::press(kSpaceKey, true));
    app.onKey(KeyEvent::press(kSpaceKey, true));
    EXPECT_EQ(probe.keys, std::vector<int>{kSpaceKey});
}

// Mid-play, 終了 and the close box ask first, Enter answering はい and Escape
// いいえ; on the title they close at once.
TEST(GameApp, LeavingMidPlayAsksFirst)
{
    struct LeaveCase {
        const char* what;
        int scene;
        bool closeBox;
        std::vector<SDL_Keycode> answers; // each but the last keeps the game
    };
    const LeaveCase cases[] = {
        {"the close box on the title", Task::Title, true, {}},
        {"終了 mid-play, no then yes", Task::Play, false, {SDLK_ESCAPE, SDLK_RETURN}},
        {"the close box while the player gets ready", Task::Ready, true, {SDLK_RETURN}},
    };
    for (const LeaveCase& c : cases) {
        OpenGameApp app;
        app.create(gameWindow("KerbloomLeaveTest-" + std::to_string(::getpid()), tovi::shell::DeviceKind::Software));
        currentScene = c.scene;
        auto ask = [&] {
            SDL_Event close{};
            close.type = SDL_WINDOWEVENT;
            close.window.event = SDL_WINDOWEVENT_CLOSE;
            close.window.windowID = SDL_GetWindowID(app.window());
            if (c.closeBox)
                app.offer(close);
            else
                app.onCommand(tovi::shell::Command::Exit);
        };
        testing::internal::CaptureStderr();
        ask();
        for (size_t i = 0; i < c.answers.size(); ++i) {
            ASSERT_TRUE(app.dialogUp()) << c.what;
            ASSERT_NE(app.window(), nullptr) << c.what << ": nothing closes before the answer";
            SDL_Event answer{};
            answer.type = SDL_KEYDOWN;
            answer.key.keysym.sym = c.answers[i];
            app.offer(answer);
            if (i + 1 < c.answers.size()) {
                EXPECT_FALSE(app.dialogUp()) << c.what;
                ask();
            }
        }
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(said.find("ゲームを終了しますか？") != std::string::npos, !c.answers.empty()) << c.what;
        EXPECT_EQ(app.window(), nullptr) << c.what;
    }
    currentScene = Task::Title;
}

// A signal or the session ending closes the window at once, mid-play too,
// with any dialog cancelled: nobody is there to answer.
TEST(GameApp, TheSystemEndingTheProgramAsksNothing)
{
    OpenGameApp app;
    app.create(gameWindow("KerbloomQuitTest-" + std::to_string(::getpid()), tovi::shell::DeviceKind::Software));
    currentScene = Task::Play;
    testing::internal::CaptureStderr();
    app.onCommand(tovi::shell::Command::About);
    testing::internal::GetCapturedStderr();
    ASSERT_TRUE(app.dialogUp());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    app.offer(quit);
    EXPECT_FALSE(app.dialogUp());
    EXPECT_EQ(app.window(), nullptr);
    currentScene = Task::Title;
}

// During play Escape and Pause stop game time and start it again; the field
// takes no keys meanwhile. Elsewhere they are keys like any other.
TEST(GameApp, EscapeAndPausePauseAndResumePlay)
{
    OpenGameApp app;
    KeyProbe probe(app.game());
    app.game().taskList.add(probe);
    currentScene = Task::Title;
    app.onKey(KeyEvent::press(tovi::shell::vk::Escape));
    EXPECT_FALSE(app.playerPaused());
    currentScene = Task::Play;
    for (const int pauseKey : {tovi::shell::vk::Escape, tovi::shell::vk::Pause}) {
        app.onKey(KeyEvent::press(pauseKey));
        EXPECT_TRUE(app.playerPaused());
        EXPECT_TRUE(app.clock().paused());
        app.onKey(KeyEvent::press('Q'));
        app.onKey(KeyEvent::press(pauseKey));
        EXPECT_FALSE(app.playerPaused());
        EXPECT_FALSE(app.clock().paused());
    }
    app.onKey(KeyEvent::press('Q'));
    EXPECT_EQ(probe.keys, (std::vector<int>{tovi::shell::vk::Escape, 'Q'}));
    currentScene = Task::Title;
}
TEST(ProgramEntry, TestPlayPasswordIsEverythingAfterALeadingAt)
{
    using Args = std::vector<std::string>;
    EXPECT_EQ(testPlayPasswordOf(Args{}), std::nullopt);
    EXPECT_EQ(testPlayPasswordOf(Args{"@"}), "");
    EXPECT_EQ(testPlayPasswordOf(Args{"@secret"}), "secret");
    EXPECT_EQ(testPlayPasswordOf(Args{"@two", "words"}), "two words");
    EXPECT_EQ(testPlayPasswordOf(Args{"x@y"}), std::nullopt);
    EXPECT_EQ(testPlayPasswordOf(Args{"", "@late"}), std::nullopt);
}

TEST(ProgramEntry, StandardArchiveBesideTheProgramElseInShare)
{
    namespace fs = std::filesystem;
    tovi::TempDir dir("kerbloom-install");
    const fs::path bin = fs::path(dir.path()) / "bin";
    const fs::path share = fs::path(dir.path()) / "share" / "kerbloom";
    fs::create_directories(bin);
    fs::create_directories(share);
    const std::string beside = (bin / content::kStandardArchiveName).string();
    const std::string shared = (share / content::kStandardArchiveName).string();
    // Neither exists: the error will name the place beside the program.
    EXPECT_EQ(findStandardArchive(bin), beside);
    std::ofstream(shared).put('x');
    EXPECT_EQ(findStandardArchive(bin), shared);
    std::ofstream(beside).put('x');
    EXPECT_EQ(findStandardArchive(bin), beside);
}

} // namespace
} // namespace kerbloom
