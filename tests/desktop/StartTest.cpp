// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How the game starts on a desktop: with no display, after a failed start,
// and when it already runs.
#include <filesystem>
#include <thread>

#include "tests/desktop/DesktopFixture.h"

namespace desktoptest {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// A display number nobody serves.
std::string unusedDisplay()
{
    int n = 4000;
    while (fs::exists("/tmp/.X11-unix/X" + std::to_string(n)))
        ++n;
    return ":" + std::to_string(n);
}

class NoDisplay : public DesktopFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(NoDisplay, SaysSoInOneLineAndFailsAtOnceWithoutTakingTheLock)
{
    const std::string display = GetParam();
    const bool wayland = display == "wayland";
    const bool session = display == "wayland-session"; // Wayland first, then X11
    ChildProcess::Environment env{{"SDL_VIDEODRIVER", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}};
    env["DISPLAY"] = display.empty() ? std::nullopt : std::optional<std::string>(unusedDisplay());
    if (wayland)
        env["SDL_VIDEODRIVER"] = "wayland";
    if (wayland || session)
        env["WAYLAND_DISPLAY"] = "kerbloom-no-such-compositor";
    const std::string err = dir.path() + "/err";
    ChildProcess game({KERBLOOM_PROGRAM}, playerEnvironment(env), err);
    // Without a screen it ends by itself instead of running unseen.
    const std::optional<int> code = game.waitFor(5s);

    ASSERT_TRUE(code.has_value());
    EXPECT_NE(*code, 0);
    const std::string said = textOf(err);
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    const char* check = session ? "WAYLAND_DISPLAY と DISPLAY" : wayland ? "WAYLAND_DISPLAY" : "DISPLAY";
    EXPECT_NE(said.find(std::string("画面に接続できません (") + check + " を確認して下さい)"), std::string::npos)
        << said;
    EXPECT_TRUE(fs::is_empty(home + "/runtime"));
}

INSTANTIATE_TEST_SUITE_P(Desktop, NoDisplay, ::testing::Values("", "nowhere", "wayland", "wayland-session"));

// A program folder with the game and an archive that fails to load.
class StartError : public DesktopFixture, public ::testing::WithParamInterface<const char*> {
protected:
    std::string installBroken(const std::string& kind)
    {
        const fs::path folder = dir.path() + "/program";
        fs::create_directories(folder);
        fs::copy_file(KERBLOOM_PROGRAM, folder / "kerbloom");
        if (kind == "truncated") {
            const fs::path archive = fs::path(KERBLOOM_PROGRAM).parent_path() / "PEXO_HR.AIR";
            fs::copy_file(archive, folder / "PEXO_HR.AIR");
            fs::resize_file(folder / "PEXO_HR.AIR", fs::file_size(archive) / 2);
        }
        return folder / "kerbloom";
    }
};

TEST_P(StartError, ShowsItsBoxOnTheDesktopAndExitsNonZeroOnceItIsClosed)
{
    const std::string kind = GetParam();
    XServer x(1024, 768, true, dir.path());
    const auto game = startGame(x, installBroken(kind));
    const std::string box = waitForWindow(x, kErrorTitle);
    ASSERT_FALSE(box.empty()) << textOf(dir.path() + "/game1.err");
    screenshot(x, "start-error-" + kind);
    EXPECT_TRUE(windowTitled(x, kGameTitle).empty());
    EXPECT_TRUE(game->running());

    x.pressKeys(box, {"Return"});
    EXPECT_EQ(game->waitFor(10s), 1);
}

INSTANTIATE_TEST_SUITE_P(Desktop, StartError, ::testing::Values("missing", "truncated"));

// Without an audio device the game stops with the message and says how to
// start silently; started so, it plays.
class NoSoundDevice : public DesktopFixture {};

TEST_F(NoSoundDevice, StopsWithTheMessageUnlessStartedSilently)
{
    XServer x(1024, 768, true, dir.path());
    const ChildProcess::Environment nowhere{{"SDL_AUDIODRIVER", "nowhere"}};
    const auto loud = startGame(x, KERBLOOM_PROGRAM, {}, nowhere);
    const std::string box = waitForWindow(x, kErrorTitle);
    ASSERT_FALSE(box.empty()) << textOf(dir.path() + "/game1.err");
    x.pressKeys(box, {"Return"});
    EXPECT_EQ(loud->waitFor(10s), 1);
    const std::string said = textOf(dir.path() + "/game1.err");
    EXPECT_NE(said.find("サウンドカードがありません"), std::string::npos) << said;
    EXPECT_NE(said.find("kerbloom --nosound"), std::string::npos) << said;

    const auto silent = startGame(x, KERBLOOM_PROGRAM, {"--nosound"}, nowhere);
    const std::string window = waitForWindow(x, kGameTitle);
    ASSERT_FALSE(window.empty()) << textOf(dir.path() + "/game2.err");
    x.focus(window);
    x.pressKeys(window, {"space"});
    EXPECT_TRUE(silent->running());
    silent->terminate();
    EXPECT_EQ(silent->waitFor(10s), 0);
}

// Docks tie the window to its desktop entry (StartupWMClass) by its class,
// and show the window's own icon. Asked to, the game says how it draws:
// here, where OpenGL is Mesa's on the processor, with SDL's software renderer.
class DesktopIdentity : public DesktopFixture {};

TEST_F(DesktopIdentity, TheWindowsClassIsTheDesktopEntrysNameAndItHasTheIcon)
{
    XServer x(1024, 768, true, dir.path());
    const auto game = startGame(x, KERBLOOM_PROGRAM, {"--verbose"});
    const std::string window = waitForWindow(x, kGameTitle);
    ASSERT_FALSE(window.empty());
    EXPECT_EQ(x.tool({"xprop", "-id", window, "WM_CLASS"}),
              "WM_CLASS(STRING) = \"io.github.kerbloom.Kerbloom\", \"io.github.kerbloom.Kerbloom\"\n");
    const std::string icon = x.tool({"xprop", "-id", window, "_NET_WM_ICON"});
    EXPECT_EQ(icon.rfind("_NET_WM_ICON(CARDINAL) = \tIcon (64 x 64):", 0), 0u) << icon.substr(0, 80);
    game->terminate();
    EXPECT_EQ(game->waitFor(10s), 0);
    const std::string said = textOf(dir.path() + "/game1.err");
    EXPECT_NE(said.find("drawing with SDL's software renderer"), std::string::npos) << said;
}

class SecondStart : public DesktopFixture {};

TEST_F(SecondStart, BringsTheRunningWindowForwardShowsTheMessageAndExitsZero)
{
    XServer x(1024, 768, true, dir.path());
    const auto first = startGame(x);
    const std::string window = waitForWindow(x, kGameTitle);
    ASSERT_FALSE(window.empty());
    ChildProcess cover({"xmessage", "-title", "Cover", "-geometry", "1000x740+0+0", "cover"}, x.environment(),
                       dir.path() + "/cover.err");
    std::string coverWindow;
    ASSERT_TRUE(eventually(
        [&] {
            return !(coverWindow = x.tool({"xdotool", "search", "--name", "^Cover$"})).empty();
        },
        10s));
    coverWindow.pop_back();
    ASSERT_TRUE(eventually([&] { return x.stackPosition(coverWindow) < x.stackPosition(window); }, 10s));

    const auto second = startGame(x);
    const std::string box = waitForWindow(x, kErrorTitle);
    ASSERT_FALSE(box.empty());
    EXPECT_TRUE(eventually([&] { return x.stackPosition(window) < x.stackPosition(coverWindow); }, 10s));
    screenshot(x, "second-start");
    EXPECT_NE(textOf(dir.path() + "/game2.err").find("同じアプリケーションが既に起動しています"), std::string::npos);

    x.pressKeys(box, {"Return"});
    EXPECT_EQ(second->waitFor(10s), 0);
    EXPECT_TRUE(first->running());
    first->terminate();
    EXPECT_EQ(first->waitFor(10s), 0);
}

// A session's autostart: the window manager comes up at the same moment as
// the game, and the X errors that may bring (a window taken away from under
// an input focus request) are said and survived, every time.
class AutoStart : public DesktopFixture {};

TEST_F(AutoStart, AWindowManagerStartingWithTheGameEndsNothing)
{
    constexpr int kStarts = 15;
    constexpr auto kStagger = 25ms;
    XServer x(1024, 768, false, dir.path());
    for (int start = 1; start <= kStarts; ++start) {
        const auto game = startGame(x);
        // From the same moment to well into the game's start.
        std::this_thread::sleep_for(start * kStagger);
        ChildProcess windowManager({"evilwm", "-fn", "fixed"}, x.environment(), dir.path() + "/evilwm.err");
        const std::string said = dir.path() + "/game" + std::to_string(start) + ".err";
        ASSERT_FALSE(waitForWindow(x, kGameTitle).empty()) << "start " << start << ": " << textOf(said);
        std::this_thread::sleep_for(500ms);
        EXPECT_TRUE(game->running()) << "start " << start << ": " << textOf(said);
        game->terminate();
        EXPECT_EQ(game->waitFor(10s), 0) << "start " << start << ": " << textOf(said);
        EXPECT_EQ(textOf(said).find("X Error of failed request"), std::string::npos) << textOf(said);
        windowManager.stop();
    }
}

} // namespace
} // namespace desktoptest
