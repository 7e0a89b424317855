// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The real program headless with an add-on package built by the maker's core:
// the menu's "データ変更(&D)", the data selection dialog worked by keys, the
// package's title, its first stage in test play and the staff roll with its
// author. Screenshots are left in the build folder.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "content/Screen.h"
#include "game/addon/AddOnList.h"
#include "game/addon/DataSelectDialog.h"
#include "game/app/GameApp.h"
#include "game/app/GameWindow.h"
#include "game/app/ProgramEntry.h"
#include "shell/SdlDevice.h"
#include "shell/SdlHandles.h"
#include "shell/UiPainter.h"
#include "shell/VirtualKey.h"
#include "support/Air.h"
#include "support/Cp932.h"
#include "support/Error.h"
#include "support/File.h"
#include "support/FileStream.h"
#include "tests/addon/PackageFiles.h"
#include "tests/game/BuiltArchive.h"
#include "tests/game/PrivateHome.h"
#include "tests/images/ImageFixtures.h"

namespace kerbloom {
namespace {

using Pixels = tovi::shell::SdlDevice::Pixels;
namespace vk = tovi::shell::vk;

Pixels decodePicture(const std::vector<uint8_t>& bytes)
{
    const tovi::shell::SurfaceHandle loaded(
        IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
    const tovi::shell::SurfaceHandle surface(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    Pixels pixels{surface->w, surface->h, {}};
    for (int y = 0; y < surface->h; ++y) {
        const auto* row =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch);
        pixels.argb.insert(pixels.argb.end(), row, row + surface->w);
    }
    return pixels;
}

void savePng(const Pixels& pixels, const std::string& path)
{
    std::vector<uint32_t> copy = pixels.argb;
    const tovi::shell::SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormatFrom(
        copy.data(), pixels.width, pixels.height, 32, pixels.width * 4, SDL_PIXELFORMAT_ARGB8888));
    IMG_SavePNG(surface.get(), path.c_str());
}

// Share of the sampled texels of the bottom band (below the title logo) that
// are on screen as in the picture.
double bottomBandMatch(const Pixels& screen, const Pixels& picture)
{
    int shown = 0, samples = 0;
    for (int y = 445; y < 478; y += 4)
        for (int x = 2; x < 638; x += 7, ++samples) {
            const uint32_t a = screen.at(x, y), b = picture.at(x, y);
            bool near = true;
            for (int shift = 0; shift < 24; shift += 8)
                near = near &&
                       std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) <= 8;
            shown += near;
        }
    return static_cast<double>(shown) / samples;
}

void pushKey(SDL_Window* window, SDL_Keycode sym, SDL_Scancode scancode, Uint16 modifiers = KMOD_NONE)
{
    SDL_Event event{};
    event.key.windowID = SDL_GetWindowID(window);
    event.key.keysym.sym = sym;
    event.key.keysym.scancode = scancode;
    event.key.keysym.mod = modifiers;
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        event.type = type;
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        SDL_PushEvent(&event);
    }
}

// Closes whatever is open, again and again, should a run get stuck in a
// dialog (where no game time passes).
class Watchdog {
public:
    Watchdog() : id_(SDL_AddTimer(60000, &Watchdog::bark, &fired_)) {}
    ~Watchdog() { SDL_RemoveTimer(id_); }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;
    bool fired() const { return fired_; }

private:
    static Uint32 bark(Uint32, void* fired)
    {
        *static_cast<std::atomic<bool>*>(fired) = true;
        SDL_Event event{};
        event.type = SDL_QUIT;
        SDL_PushEvent(&event);
        return 500;
    }

    std::atomic<bool> fired_{false};
    SDL_TimerID id_;
};

// A player who changes the data set through the menu and plays the package.
class AddOnPlayer : public GameApp {
public:
    using GameApp::GameApp;

    int packageRow = 0;         // where the package is in the dialog's list
    bool packageBroken = false; // then a double-click chooses it, OK answers the error and the run ends
    bool addOnAfterError = true;
    bool testPlayAfterError = false;
    std::map<std::string, Pixels> shots;
    std::vector<Pixels> modalFrames; // each frame presented while the game was paused
    int mostBullets = 0;
    int rainStockInPlay = -1;
    bool enemiesSeen = false;
    bool enemyTaskActive = false;
    std::string credit;
    bool timedOut = false;

protected:
    void onCommand(tovi::shell::Command command) override
    {
        if (command == tovi::shell::Command::ChangeData)
            dialogComing_ = true;
        GameApp::onCommand(command);
    }

    // Quicker than a player (the staff roll alone takes 24 seconds).
    void update(uint32_t elapsedMs) override
    {
        GameApp::update(currentScene == Task::Play ? elapsedMs : 6 * elapsedMs);
        played_ += elapsedMs;
        if (played_ > 60000) {
            timedOut = true;
            postClose();
        }
    }

    bool render() override
    {
        // The software renderer keeps the last presented frame (dialogs
        // included) until this frame clears it.
        if (dialogUp())
            modalFrames.push_back(sdlDevice()->readPixels());
        const bool result = GameApp::render();
        play();
        return result;
    }

private:
    void play()
    {
        Game& g = game();
        if (dialogComing_) {
            dialogComing_ = false;
            choiceMade_ = true;
            if (packageBroken) {
                doubleClickRow();
                // Wait in the queue for the message box; Shift only has it drawn again.
                key(SDLK_LSHIFT, SDL_SCANCODE_LSHIFT);
                key(SDLK_RETURN, SDL_SCANCODE_RETURN);
                return;
            }
            for (int i = 0; i <= packageRow; ++i)
                key(SDLK_DOWN, SDL_SCANCODE_DOWN);
            key(SDLK_LSHIFT, SDL_SCANCODE_LSHIFT); // the choice drawn again, for its picture
            key(SDLK_RETURN, SDL_SCANCODE_RETURN);
            return;
        }
        if (dialogUp()) {
            // The data error's box, met on the way into the first stage.
            if (choiceMade_ && currentScene != Task::Title && !boxAnswered_) {
                boxAnswered_ = true;
                key(SDLK_LSHIFT, SDL_SCANCODE_LSHIFT); // the box drawn again, for its picture
                key(SDLK_RETURN, SDL_SCANCODE_RETURN);
            }
            return;
        }
        switch (currentScene) {
        case Task::Title:
            if (g.titleTask.state() != TitleTask::WaitingForStart)
                break;
            if (choiceMade_ && (packageBroken || boxAnswered_)) {
                addOnAfterError = g.addOnInUse();
                testPlayAfterError = g.testPlay;
                shoot("after_error");
                postClose();
            } else if (!g.addOnInUse() && !menuUsed_) {
                menuUsed_ = true;
                shoot("standard_title");
                key(SDLK_F10, SDL_SCANCODE_F10);
                key(SDLK_o, SDL_SCANCODE_O);
                key(SDLK_d, SDL_SCANCODE_D);
            } else if (g.addOnInUse() && shoot("addon_title")) {
                key(SDLK_SPACE, SDL_SCANCODE_SPACE);
            }
            break;
        case Task::Play:
            playStage(g);
            break;
        case Task::StaffList:
            credit = g.titleTask.dataCredit();
            shoot("addon_staff");
            postClose();
            break;
        default:
            if (g.textTask.active())
                key(SDLK_SPACE, SDL_SCANCODE_SPACE);
            break;
        }
    }

    // Test play: no enemy ever; Ctrl with Q rains although the stock is empty.
    void playStage(Game& g)
    {
        enemiesSeen = enemiesSeen || !g.enemyTask.enemies.empty();
        enemyTaskActive = enemyTaskActive || g.enemyTask.active;
        mostBullets = std::max(mostBullets, static_cast<int>(g.bulletTask.bullets.size()));
        if (playFrames_++ == 0) {
            g.stageProgress.rainStock = 0;
            key(SDLK_q, SDL_SCANCODE_Q, KMOD_LCTRL);
            key(SDLK_p, SDL_SCANCODE_P, KMOD_LCTRL);
        } else if (mostBullets > 0 && shoot("addon_play")) {
            rainStockInPlay = g.stageProgress.rainStock;
            // Clearing 250 cells by hand is the gameplay tests' business.
            g.taskList.nextScene = Task::Cleared;
        }
    }

    bool shoot(const std::string& name)
    {
        if (shots.count(name))
            return false;
        shots[name] = sdlDevice()->readPixels();
        return true;
    }

    void key(SDL_Keycode sym, SDL_Scancode scancode, Uint16 modifiers = KMOD_NONE)
    {
        pushKey(window(), sym, scancode, modifiers);
    }

    // The package's row in the window, below the menu strip, where the shell
    // centres the dialog over the game area.
    void doubleClickRow()
    {
        const int caption = painter()->lineHeight() + 10;
        const int left = (content::kScreenWidth - DataSelectDialog::kWidth) / 2;
        const int top = (content::kScreenHeight - DataSelectDialog::kHeight - caption) / 2 + caption;
        SDL_Event event{};
        event.button.windowID = SDL_GetWindowID(window());
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = left + DataSelectDialog::kListRect.left + 20;
        event.button.y = menuBar()->height() + top + DataSelectDialog::kListRect.top + 2 +
                         packageRow * DataSelectDialog::kRowHeight + DataSelectDialog::kRowHeight / 2;
        for (Uint8 clicks : {1, 2})
            for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
                event.type = type;
                event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
                event.button.clicks = clicks;
                SDL_PushEvent(&event);
            }
    }

    bool dialogComing_ = false;
    bool menuUsed_ = false;
    bool choiceMade_ = false;
    bool boxAnswered_ = false;
    int playFrames_ = 0;
    uint32_t played_ = 0;
};

class AddOnEndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A program folder of its own, with the archive beside the program:
        // the packages listed there are this test's alone.
        if (!test::copyBuiltStandardArchive(program.path()))
            GTEST_SKIP() << "no standard archive at " << test::builtStandardArchive();
        const std::string copy = program.path() + "/" + content::kStandardArchiveName;
        standardTitle = tovi::Air(std::make_unique<tovi::FileReadStream>(copy)).read(content::kStandardBaseIndex, true);
        // Headless also when started by hand; settings already made win.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        // Only this test's packages: an empty user folder; settings, progress
        // and the lock of its own.
        setenv("XDG_DATA_HOME", user.path().c_str(), 1);
        test::usePrivateHome(root.path());
        std::filesystem::create_directories(shotDir);
    }

    tovi::TempDir root{"kerbloom-addon-e2e"};
    tovi::Dir program{root.path() + "/program", true};
    tovi::Dir user{root.path() + "/user", true};
    std::string shotDir = KERBLOOM_SCREENSHOT_DIR;
    std::vector<uint8_t> standardTitle;
};

// The frames that show the data selection dialog, found by its caption bar.
std::vector<const Pixels*> dialogFrames(const AddOnPlayer& app, int lineHeight)
{
    const int caption = lineHeight + 10;
    const int left = (content::kScreenWidth - DataSelectDialog::kWidth) / 2;
    const int top = (content::kScreenHeight - DataSelectDialog::kHeight - caption) / 2 + caption;
    std::vector<const Pixels*> frames;
    for (const Pixels& frame : app.modalFrames)
        if (frame.at(left + DataSelectDialog::kWidth - 4, top - caption / 2) == tovi::shell::ui::kHighlight)
            frames.push_back(&frame);
    return frames;
}

TEST_F(AddOnEndToEnd, ChoosePackageFromTheMenuAndTestPlayIt)
{
    test::PackageFiles files(program.path());
    files.build("another.ZUDA", {}, 1, "別の作者");
    files.build("Kerbloom Test.ZUDA", {}, 1, "テスト作者");
    const std::vector<std::string> names = AddOnList(AddOnList::folders(program.path())).names();
    const auto at = std::find(names.begin(), names.end(), "Kerbloom Test");
    ASSERT_NE(at, names.end());

    LaunchOptions options;
    options.programDir = program.path();
    options.testPlayPassword = testPlayPasswordOf({"@"});
    AddOnPlayer app(options);
    app.packageRow = static_cast<int>(at - names.begin());
    app.create(kerbloom::gameWindow(kTitle, tovi::shell::DeviceKind::Software));
    const int lineHeight = app.painter()->lineHeight();
    const Watchdog watchdog;
    EXPECT_EQ(app.run(), 0);
    ASSERT_FALSE(app.timedOut);
    ASSERT_FALSE(watchdog.fired());
    for (const char* name : {"standard_title", "addon_title", "addon_play", "addon_staff"}) {
        ASSERT_EQ(app.shots.count(name), 1u) << "no screenshot " << name;
        savePng(app.shots[name], shotDir + "/" + name + ".png");
    }

    // The dialog where the shell centres it: caption bar, then the list.
    const int caption = lineHeight + 10;
    const int left = (content::kScreenWidth - DataSelectDialog::kWidth) / 2;
    const int top = (content::kScreenHeight - DataSelectDialog::kHeight - caption) / 2 + caption;
    const int rowY = top + DataSelectDialog::kListRect.top + 2 + app.packageRow * DataSelectDialog::kRowHeight + 10;
    const int rowX = left + DataSelectDialog::kListRect.right - 6;
    const std::vector<const Pixels*> dialogFrames = kerbloom::dialogFrames(app, lineHeight);
    ASSERT_GE(dialogFrames.size(), 2u);
    savePng(*dialogFrames.front(), shotDir + "/addon_dialog.png");
    savePng(*dialogFrames.back(), shotDir + "/addon_dialog_selected.png");
    EXPECT_EQ(dialogFrames.front()->at(rowX, rowY), tovi::shell::ui::kWindow);
    EXPECT_EQ(dialogFrames.back()->at(rowX, rowY), tovi::shell::ui::kHighlight);

    const Pixels packageTitle = decodePicture(test::PackageFiles::pngPicture());
    EXPECT_LT(bottomBandMatch(app.shots["standard_title"], packageTitle), 0.5);
    EXPECT_GT(bottomBandMatch(app.shots["addon_title"], packageTitle), 0.9);

    EXPECT_FALSE(app.enemiesSeen);
    EXPECT_FALSE(app.enemyTaskActive);
    EXPECT_GT(app.mostBullets, 0);
    EXPECT_EQ(app.rainStockInPlay, 0);
    EXPECT_EQ(app.credit, tovi::utf8ToCp932("テスト作者").value());
}

// A package that cannot be loaded, chosen with a double-click: its own
// message in the game's error box, then the standard data.
TEST_F(AddOnEndToEnd, BrokenPackageShowsItsErrorAndKeepsTheStandardData)
{
    test::PackageFiles files(program.path());
    const test::PackageFiles::Entry text = test::PackageFiles::text("t");
    files.raw("broken.ZUDA", {test::PackageFiles::text(""), text, text});

    LaunchOptions options;
    options.programDir = program.path();
    options.testPlayPassword = testPlayPasswordOf({"@"});
    AddOnPlayer app(options);
    app.packageBroken = true;
    app.create(kerbloom::gameWindow(kTitle, tovi::shell::DeviceKind::Software));
    testing::internal::CaptureStderr();
    const Watchdog watchdog;
    EXPECT_EQ(app.run(), 0);
    const std::string errors = testing::internal::GetCapturedStderr();
    ASSERT_FALSE(app.timedOut);
    ASSERT_FALSE(watchdog.fired());
    EXPECT_NE(errors.find("エラー [Kerbloom]: " + tovi::AirError(tovi::AirError::WrongType).message()),
              std::string::npos)
        << errors;
    EXPECT_FALSE(app.addOnAfterError);
    ASSERT_EQ(app.shots.count("after_error"), 1u);
    EXPECT_GT(bottomBandMatch(app.shots["after_error"], decodePicture(standardTitle)), 0.9);
    EXPECT_FALSE(app.testPlayAfterError);
    ASSERT_FALSE(app.modalFrames.empty());
    // The last paused frame shows the error box over the game.
    savePng(app.modalFrames.back(), shotDir + "/addon_error.png");
    EXPECT_FALSE(dialogFrames(app, app.painter()->lineHeight()).empty());
}

// Damaged data that only the first stage reads: "追加データのエラー", then
// the title with the standard data; test play keeps its flag.
TEST_F(AddOnEndToEnd, DamagedStageDataFallsBackToTheStandardData)
{
    for (const auto& [entry, what] : {std::pair{3u, "picture"}, std::pair{4u, "text"}}) {
        SCOPED_TRACE(what);
        test::PackageFiles files(program.path());
        const std::string path = files.build("late.ZUDA");
        test::PackageFiles::damageEntry(path, entry);

        LaunchOptions options;
        options.programDir = program.path();
        options.testPlayPassword = testPlayPasswordOf({"@"});
        AddOnPlayer app(options);
        app.create(kerbloom::gameWindow(kTitle, tovi::shell::DeviceKind::Software));
        testing::internal::CaptureStderr();
        const Watchdog watchdog;
        EXPECT_EQ(app.run(), 0);
        const std::string errors = testing::internal::GetCapturedStderr();
        ASSERT_FALSE(app.timedOut);
        ASSERT_FALSE(watchdog.fired());
        EXPECT_NE(errors.find("エラー [Kerbloom]: 追加データのエラー"), std::string::npos) << errors;
        EXPECT_EQ(app.shots.count("addon_title"), 1u);
        ASSERT_EQ(app.shots.count("after_error"), 1u);
        EXPECT_FALSE(app.addOnAfterError);
        EXPECT_TRUE(app.testPlayAfterError);
        EXPECT_GT(bottomBandMatch(app.shots["after_error"], decodePicture(standardTitle)), 0.9);
        savePng(app.modalFrames.back(), shotDir + "/addon_data_error_" + what + ".png");
    }
}

} // namespace
} // namespace kerbloom
