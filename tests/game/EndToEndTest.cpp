// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The real program headless on the generated standard archive: title, Space,
// doors closing, the first start message, the ready sign and play, with a
// screenshot of each and a few pixels that prove what is on screen.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>

#include "game/app/GameApp.h"
#include "game/app/GameWindow.h"
#include "shell/SdlDevice.h"
#include "shell/SdlHandles.h"
#include "support/Air.h"
#include "support/File.h"
#include "support/FileStream.h"
#include "tests/game/BuiltArchive.h"
#include "tests/game/PrivateHome.h"
#include "tests/game/TestArchive.h"

namespace kerbloom {
namespace {

using Pixels = tovi::shell::SdlDevice::Pixels;

// A picture of the archive as ARGB texels.
Pixels decodeEntry(const tovi::Air& archive, uint32_t index)
{
    const std::vector<uint8_t> bytes = archive.read(index, true);
    const tovi::shell::SurfaceHandle loaded(
        IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
    const tovi::shell::SurfaceHandle surface(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    Pixels pixels;
    pixels.width = surface->w;
    pixels.height = surface->h;
    for (int y = 0; y < surface->h; ++y) {
        const auto* row =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch);
        pixels.argb.insert(pixels.argb.end(), row, row + surface->w);
    }
    return pixels;
}

bool near(uint32_t a, uint32_t b)
{
    for (int shift = 0; shift < 24; shift += 8)
        if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > 8)
            return false;
    return true;
}

// Share of the opaque, locally uniform texels of `source` in `image` that
// appear on screen with the source's top-left corner at (x, y).
double shownFraction(const Pixels& screen, const Pixels& image, const tovi::shell::Rect& source, float x, float y)
{
    int samples = 0;
    int shown = 0;
    for (int v = source.top + 1; v < source.bottom - 1; v += 5) {
        for (int u = source.left + 1; u < source.right - 1; u += 5) {
            const uint32_t texel = image.at(u, v);
            bool uniform = (texel >> 24) == 0xFF;
            for (int dv = -1; dv <= 1 && uniform; ++dv)
                for (int du = -1; du <= 1 && uniform; ++du)
                    uniform = near(image.at(u + du, v + dv), texel) && (image.at(u + du, v + dv) >> 24) == 0xFF;
            const int sx = static_cast<int>(std::lround(x + u - source.left));
            const int sy = static_cast<int>(std::lround(y + v - source.top));
            if (!uniform || sx < 0 || sy < 0 || sx >= screen.width || sy >= screen.height)
                continue;
            ++samples;
            shown += near(screen.at(sx, sy) | 0xFF000000u, texel) ? 1 : 0;
        }
    }
    return samples < 10 ? 0.0 : static_cast<double>(shown) / samples;
}

// The program with a player who follows a script, answers every message box
// with Return and takes screenshots.
class ScriptedApp : public GameApp {
public:
    using Script = std::function<void(ScriptedApp&)>;

    ScriptedApp(const std::string& programDir, Script script)
        : GameApp(LaunchOptions{programDir, std::nullopt}), script_(std::move(script))
    {
    }

    // Saves the scene's first shot; true when this call took it.
    bool shoot(const char* name)
    {
        if (shots.count(currentScene))
            return false;
        sdlDevice()->savePng(std::string(KERBLOOM_SCREENSHOT_DIR) + "/" + name + ".png");
        shots[currentScene] = sdlDevice()->readPixels();
        return true;
    }

    void press(SDL_Keycode key, SDL_Scancode scancode)
    {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.windowID = SDL_GetWindowID(window());
        event.key.keysym.sym = key;
        event.key.keysym.scancode = scancode;
        SDL_PushEvent(&event);
        event.type = SDL_KEYUP;
        SDL_PushEvent(&event);
    }
    void pressSpace() { press(SDLK_SPACE, SDL_SCANCODE_SPACE); }

    std::map<int, Pixels> shots;
    int messageBoxes = 0;
    bool timedOut = false;

protected:
    void update(uint32_t elapsedMs) override
    {
        GameApp::update(elapsedMs);
        played_ += elapsedMs;
        if (played_ > 60000) {
            timedOut = true;
            postClose();
        }
    }

    bool render() override
    {
        const bool result = GameApp::render();
        if (!dialogUp()) {
            answered_ = false;
            script_(*this);
        } else if (!answered_) {
            // A message box is up: the main loop hands it this key.
            answered_ = true;
            ++messageBoxes;
            press(SDLK_RETURN, SDL_SCANCODE_RETURN);
        }
        return result;
    }

private:
    Script script_;
    uint32_t played_ = 0;
    bool answered_ = false;
};

// Each test plays from a folder of its own with a copy of the standard archive
// under a window title of its own (the single-instance guard), so that it can
// run beside any other test.
class EndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        programDir = dir.path();
        if (!test::copyBuiltStandardArchive(programDir))
            GTEST_SKIP() << "no standard archive at " << test::builtStandardArchive();
        test::usePrivateHome(dir.path());
        tovi::Air air(std::make_unique<tovi::FileReadStream>(programDir + "/" + content::kStandardArchiveName));
        atlas = decodeEntry(air, 0);
        title = decodeEntry(air, content::kStandardBaseIndex);
    }

    // Runs the program to its end; it must end normally, within its time.
    static void run(ScriptedApp& app)
    {
        std::filesystem::create_directories(KERBLOOM_SCREENSHOT_DIR);
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        app.create(kerbloom::gameWindow(std::string(kTitle) + " e2e " + name, tovi::shell::DeviceKind::Software));
        EXPECT_EQ(app.run(), 0);
        EXPECT_FALSE(app.timedOut);
    }

    tovi::TempDir dir{"kerbloom-game-e2e"};
    std::string programDir;
    Pixels atlas;
    Pixels title;
};

TEST_F(EndToEnd, FromTheTitleIntoPlay)
{
    float doorX = 0; // the left inner door when StageEnter was shot
    ScriptedApp app(programDir, [&](ScriptedApp& self) {
        Game& g = self.game();
        switch (currentScene) {
        case Task::Title:
            if (g.titleTask.state() == TitleTask::WaitingForStart && self.shoot("title"))
                self.pressSpace();
            break;
        case Task::StageEnter:
            if (g.doorTask.movement.elapsedMs > 600 && self.shoot("stage_enter"))
                doorX = g.doorTask.movement.current;
            break;
        case Task::StageIntro:
            self.shoot("stage_intro");
            self.pressSpace();
            break;
        case Task::Ready:
            if (g.titleTask.blink())
                self.shoot("ready");
            break;
        case Task::Play:
            if (self.shoot("play"))
                self.postClose();
            break;
        default:
            break;
        }
    });
    run(app);
    for (int scene : {Task::Title, Task::StageEnter, Task::StageIntro, Task::Ready, Task::Play})
        ASSERT_EQ(app.shots.count(scene), 1u) << "no screenshot of scene " << scene;
    EXPECT_EQ(app.messageBoxes, 0);

    const SpriteTable sprites = makeSpriteTable(nullptr);
    auto centred = [&](int name, float x, float y, int scene) {
        const SpriteRecord& r = sprites[name];
        return shownFraction(app.shots[scene], atlas, r.rect, x - r.centre.x, y - r.centre.y);
    };
    const tovi::shell::Rect bottomOfPicture{0, 440, 640, 480};
    EXPECT_GT(shownFraction(app.shots[Task::Title], title, bottomOfPicture, 0, 440), 0.9);
    EXPECT_GT(centred(titleLogo, 320, 150, Task::Title), 0.9);

    const float door = doorX;
    EXPECT_GT(shownFraction(app.shots[Task::StageEnter], atlas, sprites[doorPanel].rect, door, 0), 0.9);
    EXPECT_GT(shownFraction(app.shots[Task::StageEnter], atlas, sprites[doorPanel].rect, 448 - door, 0), 0.9);

    // Closed doors: the white cover over the whole upper field, and the
    // panels' feet below the message frame.
    const Pixels& intro = app.shots[Task::StageIntro];
    int white = 0;
    for (int x = 0; x < 640; ++x)
        white += intro.at(x, 100) == 0xFFFFFFFF ? 1 : 0;
    EXPECT_GT(white, 560);
    tovi::shell::Rect panelFeet = sprites[doorPanel].rect;
    panelFeet.top = panelFeet.bottom - 18;
    for (float x : {-70.0f, 126.0f, 322.0f, 518.0f})
        EXPECT_GT(shownFraction(intro, atlas, panelFeet, x, 462), 0.9) << x;
    EXPECT_GT(centred(messageFrame, 320, 368, Task::StageIntro), 0.6);

    EXPECT_GT(centred(readySign, 320, 150, Task::Ready), 0.9);
    constexpr content::AtlasRect strip = content::kGaugeStrip;
    const tovi::shell::Rect fullGauge{strip.left, strip.top, strip.right, strip.bottom};
    EXPECT_GT(shownFraction(app.shots[Task::Play], atlas, fullGauge, 87, 286), 0.9);
    // The gauges cover the panel right of its two symbols.
    tovi::shell::Rect panelSymbols = sprites[gaugePanel].rect;
    panelSymbols.right = panelSymbols.left + 46;
    EXPECT_GT(shownFraction(app.shots[Task::Play], atlas, panelSymbols, 41, 283), 0.9);
}

TEST_F(EndToEnd, BrokenAddOnPictureFallsBackToTheStandardData)
{
    const std::string package = programDir + "/broken.ZUDA";
    test::DataSet broken;
    broken.stages = {{"start", "clear", "picture"}};
    broken.brokenStagePictures = true;
    test::writeAddOnArchive(package, broken);
    bool reverted = false;
    ScriptedApp app(programDir, [&](ScriptedApp& self) {
        Game& g = self.game();
        if (currentScene == Task::Title && g.titleTask.state() == TitleTask::WaitingForStart && !g.addOnInUse() &&
            self.messageBoxes == 0) {
            g.addOnArchive =
                std::make_unique<tovi::shell::ArchiveMedia>(std::make_unique<tovi::FileReadStream>(package));
            g.currentArchive = g.addOnArchive.get();
            g.baseIndex = content::kAddOnBaseIndex;
            g.testPlay = true;
            self.pressSpace();
        }
        if (self.messageBoxes == 1 && currentScene == Task::Title && !reverted) {
            reverted = true;
            EXPECT_FALSE(g.addOnInUse());
            EXPECT_EQ(g.baseIndex, content::kStandardBaseIndex);
            EXPECT_TRUE(g.testPlay);
            EXPECT_EQ(g.titleTask.state(), TitleTask::LogoSpinning);
            self.shoot("after_add_on_error");
            self.postClose();
        }
    });
    run(app);
    EXPECT_TRUE(reverted);
    EXPECT_EQ(app.messageBoxes, 1);
    EXPECT_GT(shownFraction(app.shots[Task::Title], title, {0, 440, 640, 480}, 0, 440), 0.9);
}

TEST_F(EndToEnd, AnyOtherErrorInAFrameIsShownAndClosesTheWindow)
{
    int lastScene = Task::Title;
    ScriptedApp app(programDir, [&](ScriptedApp& self) {
        Game& g = self.game();
        lastScene = currentScene;
        if (currentScene == Task::Title && g.titleTask.state() == TitleTask::WaitingForStart &&
            g.baseIndex == content::kStandardBaseIndex) {
            // Shifted by one entry, stage 0's picture is the credit text.
            g.baseIndex = content::kStandardBaseIndex - 1;
            self.pressSpace();
        }
    });
    run(app);
    EXPECT_EQ(app.messageBoxes, 1);
    EXPECT_EQ(lastScene, Task::StageEnter); // StageIntro was never entered
}

} // namespace
} // namespace kerbloom
