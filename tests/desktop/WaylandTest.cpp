// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The game in a Wayland session (weston with Xwayland), natively and through
// Xwayland: it starts, takes keys, fills a 16:9 screen centred, opens a
// remembered size only where it fits, is sharp on a scaled screen, and ends
// a failed start with its box. A Wayland client's windows cannot be found
// from outside, so the game says its sizes (--verbose) and the screenshots
// show the rest.
#include <filesystem>
#include <thread>

#include "game/saved/Settings.h"
#include "tests/desktop/DesktopFixture.h"
#include "tests/desktop/Picture.h"

namespace desktoptest {
namespace {

using namespace std::chrono_literals;
using tovi::shell::Rect;
namespace fs = std::filesystem;

// A picture enlarged by nearest sampling is one colour per block; one
// enlarged by a compositor blends them.
constexpr double kSharp = 0.95;
// Pixels in from a corner of the screen: the title's sky in full screen,
// weston's panel or its desktop otherwise.
constexpr int kCorner = 8;

// The title's sky: blue well above red, which neither weston's grey panel nor
// its desktop is.
bool skyAt(const Picture& shot, int x, int y)
{
    constexpr int kBluer = 40;
    const uint32_t argb = shot.at(x, y);
    return static_cast<int>(argb & 0xFF) > static_cast<int>((argb >> 16) & 0xFF) + kBluer;
}

struct Route {
    const char* name;
    const char* videoDriver; // SDL_VIDEODRIVER; by default the game picks
    const char* said;        // the video system --verbose names
};

std::ostream& operator<<(std::ostream& out, const Route& r)
{
    return out << r.name;
}

class Wayland : public DesktopFixture, public ::testing::WithParamInterface<Route> {
protected:
    std::unique_ptr<ChildProcess> start(const XServer& session, const std::vector<std::string>& arguments = {},
                                        const std::string& program = KERBLOOM_PROGRAM)
    {
        std::vector<std::string> all{"--nosound", "--verbose"};
        all.insert(all.end(), arguments.begin(), arguments.end());
        ChildProcess::Environment driver;
        if (GetParam().videoDriver != nullptr)
            driver["SDL_VIDEODRIVER"] = GetParam().videoDriver;
        return startGame(session, program, all, driver);
    }

    bool native() const { return GetParam().videoDriver == nullptr; }
    // Kept in the build folder under the route's name.
    std::string keepScreenshot(const XServer& session, const std::string& what) const
    {
        return screenshot(session, std::string("wayland-") + GetParam().name + "-" + what);
    }

    std::string said() const { return textOf(dir.path() + "/game" + std::to_string(started_) + ".err"); }

    // Waits until the game has said the line count times.
    bool saysAt(const std::string& line, size_t count = 1, std::chrono::milliseconds limit = 20s) const
    {
        return eventually(
            [&] {
                const std::string text = said();
                size_t found = 0;
                for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1))
                    ++found;
                return found >= count;
            },
            limit);
    }

    void rememberWindowScale(int factor) const
    {
        kerbloom::Settings settings;
        settings.windowScale = factor;
        ASSERT_TRUE(settings.save(home + "/config/kerbloom/settings.ini"));
    }

    static Rect wholeScreen(const XServer& session) { return {0, 0, session.width(), session.height()}; }
};

TEST_P(Wayland, StartsTakesKeysAndFillsA16To9ScreenCentred)
{
    XServer session(1920, 1080, XServer::Weston{}, dir.path());
    const auto game = start(session);
    ASSERT_TRUE(saysAt("Window: 640x504 units")) << said();
    EXPECT_NE(said().find(std::string("Video: ") + GetParam().said), std::string::npos) << said();

    // weston gives a new window the keyboard.
    ASSERT_TRUE(saysAt("Window: keyboard focus")) << said();
    // Away from the top row, where the menu bar shows in full screen.
    session.input({"mousemove", "960", "700"});
    session.input({"key", "alt+Return"});
    ASSERT_TRUE(saysAt("Window: 1920x1080 units, 1920x1080 pixels, game area 1440x1080 at 240,0")) << said();
    // The compositor shows the new size a moment after the game has it.
    const Rect expected{240, 0, 1680, 1080};
    Rect shown;
    EXPECT_TRUE(eventually(
        [&] {
            return (shown = Picture(keepScreenshot(session, "fullscreen")).contentIn(wholeScreen(session))) == expected;
        },
        10s))
        << shown.left << "," << shown.top << " to " << shown.right << "," << shown.bottom;
    session.input({"key", "alt+Return"});
    EXPECT_TRUE(saysAt("Window: 640x504 units", 2)) << said();
    game->terminate();
    EXPECT_EQ(game->waitFor(10s), 0) << said();
}

// 960 x 540 units at scale 2: the window for twice the game area does not
// fit, so a remembered x2 opens at x1. Natively the game draws all of the
// output's pixels, two per unit; through Xwayland it draws one per unit and
// the compositor enlarges them.
TEST_P(Wayland, OnAScaledScreenOpensAtWhatFitsAtTheOutputsPixels)
{
    rememberWindowScale(2);
    XServer small(1920, 1080, XServer::Weston{2}, dir.path());
    const auto game = start(small);
    ASSERT_TRUE(saysAt(native() ? "Window: 640x504 units, 1280x1008 pixels" : "Window: 640x504 units, 640x504 pixels"))
        << said();
    EXPECT_EQ(said().find("Window: 1280x"), std::string::npos) << said();
    game->terminate();
    EXPECT_EQ(game->waitFor(10s), 0) << said();
}

// Full screen at scale 2 is 1280 x 960 units, 2560 x 1920 pixels: natively
// the game draws every pixel, four per texel of its 640 x 480 picture, as
// sharp as at its own size; through Xwayland it draws half as many and the
// compositor enlarges them.
TEST_P(Wayland, FullScreenAtScale2IsAsSharpAsTheGamesOwnPixels)
{
    XServer session(2560, 1920, XServer::Weston{2}, dir.path());
    const auto game = start(session);
    ASSERT_TRUE(saysAt("Window: keyboard focus")) << said();
    session.input({"mousemove", "1280", "1400"});
    session.input({"key", "alt+Return"});
    ASSERT_TRUE(saysAt("Window: 1280x960 units")) << said();
    std::unique_ptr<Picture> shot;
    EXPECT_TRUE(eventually(
        [&] {
            shot = std::make_unique<Picture>(keepScreenshot(session, "scale2-fullscreen"));
            return skyAt(*shot, kCorner, kCorner) && skyAt(*shot, session.width() - kCorner, kCorner);
        },
        15s))
        << "the title's sky does not reach the screen's top corners";
    const double sharp = shot->uniformBlockShare(wholeScreen(session), 4);
    RecordProperty("uniform_4x4_blocks", std::to_string(sharp));
    if (native()) {
        EXPECT_GT(sharp, kSharp);
    } else {
        EXPECT_LT(sharp, kSharp) << "the compositor enlarges what Xwayland drew";
    }
    game->terminate();
    EXPECT_EQ(game->waitFor(10s), 0) << said();
}

TEST_P(Wayland, AFailedStartShowsItsBoxAndExitsOne)
{
    XServer session(1920, 1080, XServer::Weston{}, dir.path());
    const fs::path folder = dir.path() + "/program";
    fs::create_directories(folder);
    fs::copy_file(KERBLOOM_PROGRAM, folder / "kerbloom");
    const auto game = start(session, {}, folder / "kerbloom");
    std::this_thread::sleep_for(2s);
    keepScreenshot(session, "start-error");
    EXPECT_TRUE(game->running()) << said();
    session.input({"key", "Return"});
    EXPECT_EQ(game->waitFor(10s), 1) << said();
}

// weston 10 offers no xdg-activation: the running copy says so once the
// second start's token has reached it (the request itself is shown against a
// compositor stand-in in the shell's tests).
TEST_P(Wayland, ASecondStartHandsItsActivationTokenToTheRunningCopy)
{
    if (!native())
        GTEST_SKIP() << "X11 window managers raise a window without a token";
    XServer session(1920, 1080, XServer::Weston{}, dir.path());
    const auto first = start(session);
    ASSERT_TRUE(saysAt("Window: keyboard focus")) << said();
    const std::string firstSaid = dir.path() + "/game1.err";
    const auto second = startGame(session, KERBLOOM_PROGRAM, {"--nosound"}, {{"XDG_ACTIVATION_TOKEN", "token-42"}});
    EXPECT_TRUE(eventually([&] { return textOf(firstSaid).find("Activation: ") != std::string::npos; }, 10s))
        << textOf(firstSaid);
    std::this_thread::sleep_for(1s);
    session.input({"key", "Return"});
    EXPECT_EQ(second->waitFor(10s), 0) << said();
    first->terminate();
    EXPECT_EQ(first->waitFor(10s), 0) << textOf(firstSaid);
}

INSTANTIATE_TEST_SUITE_P(Desktop, Wayland,
                         ::testing::Values(Route{"native", nullptr, "wayland"}, Route{"xwayland", "x11", "x11"}),
                         [](const ::testing::TestParamInfo<Route>& info) { return std::string(info.param.name); });

} // namespace
} // namespace desktoptest
