// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Full screen, the window resized and the window at twice its size on
// screens of every shape, with a window manager and without one: the game
// area is centred (bars equal within a pixel), 4:3, and shows the picture
// the window showed at its own size, without a dark line above the start
// prompt. Screenshots stay in the build folder.
#include <functional>
#include <thread>

#include "content/Screen.h"
#include "game/saved/Settings.h"
#include "tests/desktop/DesktopFixture.h"
#include "tests/desktop/Picture.h"

namespace desktoptest {
namespace {

using namespace std::chrono_literals;
using tovi::shell::Rect;

struct Screen {
    const char* name;
    int width, height;
    bool windowManager;
    bool twiceFits; // a window for a 1280 x 960 game area fits the desktop
    // SDL_RENDER_DRIVER; by default the game draws with SDL's software
    // renderer where OpenGL draws on the processor too, as it does here.
    const char* renderDriver = nullptr;
};

std::ostream& operator<<(std::ostream& out, const Screen& s)
{
    return out << s.name;
}

// The title screen moves a little (petals, the blinking prompt).
constexpr double kSamePicture = 12;
// The blinking prompt alone changes the game area by less than this (about
// 0.8); a step of the logo's spin or the subtitle's swing by more.
constexpr double kStill = 2;
// Longer than the title's opening rests anywhere before it settles (the
// logo rests 300 ms before the subtitle swings in for 200 ms).
constexpr auto kQuietSpan = 600ms;
// A picture enlarged by nearest sampling is one colour per block; linear
// sampling blends nearly every block.
constexpr double kSharp = 0.95;
// The start prompt's first row and the part of it the atlas's neighbour above
// spans, in the game area. Sampled outside the sprite, that row showed the
// neighbour's dark edge as a line while the prompt blinked.
constexpr int kPromptTop = 355;
constexpr int kPromptLineLeft = 120;
constexpr int kPromptLineRight = 340;
// The prompt's row is darker than in the window's own picture by more than
// this where the line shows (about 100), by less where it does not.
constexpr double kDarkLine = 40;
// Shots a blink apart: the prompt shows in some of them.
constexpr int kBlinkShots = 5;
constexpr auto kBetweenBlinkShots = 250ms;
constexpr int kWideWidth = 900;
constexpr int kWideHeight = 560;

class ScreenModes : public DesktopFixture, public ::testing::WithParamInterface<Screen> {
protected:
    void SetUp() override
    {
        const Screen& s = GetParam();
        x = std::make_unique<XServer>(s.width, s.height, s.windowManager, dir.path());
        ChildProcess::Environment renderer;
        if (s.renderDriver != nullptr)
            renderer["SDL_RENDER_DRIVER"] = s.renderDriver;
        game = startGame(*x, KERBLOOM_PROGRAM, {}, renderer);
        window = waitForWindow(*x, kGameTitle);
        ASSERT_FALSE(window.empty());
        // Game time, and with it the title's opening, stands still while the
        // window is inactive, and the pointer is parked away from it.
        x->focus(window);
        const Rect client = x->geometry(window);
        ASSERT_EQ(client.width(), content::kScreenWidth);
        strip = client.height() - content::kScreenHeight;
        reference = {client.left, client.top + strip, client.right, client.bottom};
        windowShot = settledTitle(std::string(s.name) + "-window");
        ASSERT_TRUE(windowShot);
    }

    // The title once it fills the game area (no longer the loading screen
    // above the menu bar's empty strip) and has stayed still for the span.
    std::shared_ptr<Picture> settledTitle(const std::string& name)
    {
        std::shared_ptr<Picture> shot, quietFrom;
        auto since = std::chrono::steady_clock::now();
        const bool settled = eventually(
            [&] {
                shot = std::make_shared<Picture>(screenshot(*x, name));
                const auto now = std::chrono::steady_clock::now();
                if (shot->contentIn(reference) != reference || !quietFrom ||
                    shot->differenceFrom(reference, *quietFrom, reference) >= kStill) {
                    quietFrom = shot;
                    since = now;
                }
                return quietFrom != shot && now - since >= kQuietSpan;
            },
            30s);
        EXPECT_TRUE(settled) << "the title did not settle";
        return settled ? shot : nullptr;
    }

    void TearDown() override
    {
        if (game) {
            game->terminate();
            EXPECT_EQ(game->waitFor(10s), 0);
        }
    }

    struct Shown {
        std::unique_ptr<Picture> shot;
        Rect area;
    };

    // The screenshot (kept under the name) once the screen shows the game
    // area centred at 4:3 with the reference picture within the region.
    Shown expectCentredGame(const std::string& name, const std::function<Rect()>& region)
    {
        Shown shown;
        Rect within;
        double difference = 255;
        const bool ok = eventually(
            [&] {
                shown.shot = std::make_unique<Picture>(screenshot(*x, std::string(GetParam().name) + "-" + name));
                within = region();
                shown.area = shown.shot->contentIn(within);
                difference = shown.shot->differenceFrom(shown.area, *windowShot, reference);
                return centred(shown.area, within) && fourToThree(shown.area) && difference < kSamePicture;
            },
            10s);
        EXPECT_TRUE(ok) << name << ": area " << describe(shown.area) << " in " << describe(within) << ", difference "
                        << difference;
        return shown;
    }

    // How much darker a game-area row is in the shown area than in the
    // window's own picture (mean over the prompt's span, 0 to 255).
    double rowDarkening(const Picture& shot, const Rect& area, int row) const
    {
        double shown = 0, own = 0;
        const int y = area.top + (2 * row + 1) * area.height() / (2 * content::kScreenHeight);
        for (int column = kPromptLineLeft; column < kPromptLineRight; ++column) {
            const int x = area.left + (2 * column + 1) * area.width() / (2 * content::kScreenWidth);
            shown += brightness(shot.at(x, y));
            own += brightness(windowShot->at(reference.left + column, reference.top + row));
        }
        return (own - shown) / (kPromptLineRight - kPromptLineLeft);
    }

    static double brightness(uint32_t argb)
    {
        return (((argb >> 16) & 0xFF) + ((argb >> 8) & 0xFF) + (argb & 0xFF)) / 3.0;
    }

    // Over a few blinks of the start prompt, its first row stays as the
    // window shows it.
    void expectNoLineAbovePrompt(const std::string& name, const Rect& area)
    {
        double darkest = -255;
        for (int i = 0; i < kBlinkShots; ++i) {
            const Picture shot(screenshot(*x, std::string(GetParam().name) + "-" + name + "-prompt"));
            darkest = std::max(darkest, rowDarkening(shot, area, kPromptTop));
            std::this_thread::sleep_for(kBetweenBlinkShots);
        }
        EXPECT_LT(darkest, kDarkLine) << name << ": a dark line above the start prompt";
    }

    Rect gameRegion() const
    {
        const Rect client = x->geometry(window);
        return {client.left, client.top + strip, client.right, client.bottom};
    }

    Rect wholeScreen() const { return {0, 0, x->width(), x->height()}; }

    static bool centred(const Rect& area, const Rect& within)
    {
        const int left = area.left - within.left, right = within.right - area.right;
        const int top = area.top - within.top, bottom = within.bottom - area.bottom;
        return area.width() > 0 && std::abs(left - right) <= 1 && std::abs(top - bottom) <= 1 &&
               (std::min(left, right) == 0 || std::min(top, bottom) == 0);
    }

    static bool fourToThree(const Rect& area) { return std::abs(area.width() * 3 - area.height() * 4) <= 4; }

    static std::string describe(const Rect& r)
    {
        return std::to_string(r.width()) + "x" + std::to_string(r.height()) + "+" + std::to_string(r.left) + "+" +
               std::to_string(r.top);
    }

    std::unique_ptr<XServer> x;
    std::unique_ptr<ChildProcess> game;
    std::string window;
    int strip = 0;
    std::shared_ptr<Picture> windowShot;
    Rect reference;
};

TEST_P(ScreenModes, FullScreenResizedAndTwiceShowTheGameCentredAt4To3)
{
    const Rect before = x->geometry(window);
    x->pressKeys(window, {"alt+Return"});
    const Shown full = expectCentredGame("fullscreen", [&] { return wholeScreen(); });
    EXPECT_TRUE(full.area.width() == x->width() || full.area.height() == x->height()) << "as large as fits";
    EXPECT_LT(full.shot->uniformBlockShare(full.area, 2), kSharp) << "any size but a whole multiple is smoothed";
    expectNoLineAbovePrompt("fullscreen", full.area);

    x->pressKeys(window, {"alt+Return"});
    expectCentredGame("window-again", [&] { return gameRegion(); });
    EXPECT_EQ(x->geometry(window), before);

    x->tool({"xdotool", "windowsize", "--sync", window, std::to_string(kWideWidth), std::to_string(kWideHeight)});
    expectCentredGame("resized", [&] { return gameRegion(); });
    EXPECT_EQ(x->geometry(window).width(), kWideWidth);

    // Moved to the bottom right corner first: the larger window must still
    // lie on the screen. Settings (Alt+O), window size x2 (2).
    x->tool({"xdotool", "windowmove", "--sync", window, std::to_string(x->width() - kWideWidth),
             std::to_string(x->height() - kWideHeight)});
    x->pressKeys(window, {"alt+o", "2"});
    if (GetParam().twiceFits) {
        const Shown twice = expectCentredGame("twice", [&] { return gameRegion(); });
        EXPECT_EQ(twice.area.width(), 1280);
        EXPECT_EQ(twice.area.height(), 960);
        const Rect placed = x->geometry(window);
        EXPECT_TRUE(placed.left >= 0 && placed.top >= 0 && placed.right <= x->width() && placed.bottom <= x->height())
            << describe(placed);
        EXPECT_GT(twice.shot->uniformBlockShare(twice.area, 2), kSharp) << "a whole multiple is scaled sharply";
        expectNoLineAbovePrompt("twice", twice.area);
        EXPECT_EQ(kerbloom::Settings::load(home + "/config/kerbloom/settings.ini").windowScale, 2)
            << "the size chosen is remembered";
    } else {
        x->pressKeys(window, {"Escape", "Escape"}); // the menu stays open on a greyed item
        // Full screen and back: the game handles keys in order, so by then
        // it has handled the 2, and the window is back at the size it had.
        x->pressKeys(window, {"alt+Return"});
        expectCentredGame("fullscreen-after-twice", [&] { return wholeScreen(); });
        x->pressKeys(window, {"alt+Return"});
        expectCentredGame("window-after-twice", [&] { return gameRegion(); });
        EXPECT_EQ(x->geometry(window).width(), kWideWidth) << "x2 is not offered where it does not fit";
    }

    // Dragged far larger than the screen, the window is kept no larger
    // than it (with a window manager by the size limit it was given, without
    // one by the game itself).
    x->tool({"xdotool", "windowsize", window, "5000", "5000"});
    const bool fits = eventually(
        [&] {
            const Rect g = x->geometry(window);
            return g.width() > kWideWidth && g.width() <= x->width() && g.height() <= x->height();
        },
        5s);
    EXPECT_TRUE(fits) << describe(x->geometry(window));
}

INSTANTIATE_TEST_SUITE_P(Desktop, ScreenModes,
                         ::testing::Values(Screen{"4x3-1024x768", 1024, 768, true, false},
                                           Screen{"16x9-1280x720", 1280, 720, true, false},
                                           Screen{"16x9-1920x1080-opengl", 1920, 1080, true, true, "opengl"},
                                           Screen{"21x9-2560x1080", 2560, 1080, true, true},
                                           Screen{"portrait-1080x1920", 1080, 1920, true, false},
                                           Screen{"no-window-manager-1920x1080", 1920, 1080, false, true}),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (c == '-')
                                     c = '_';
                             return name;
                         });

} // namespace
} // namespace desktoptest
