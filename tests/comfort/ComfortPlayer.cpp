// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/comfort/ComfortPlayer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "game/app/GameWindow.h"
#include "game/play/CoverCells.h"
#include "game/play/KeyLayout.h"
#include "support/Error.h"

namespace kerbloom::test {
namespace {

// Outside the Play scene each real millisecond counts as 8 game milliseconds, so a 16 ms frame
// moves a title or text scene on by 128 ms.
constexpr uint32_t kTimeLapse = 8;
// A limit in real milliseconds, because played_ adds up elapsedMs and not the sped-up game time:
// after 90 s the run is closed and counted as timed out.
constexpr uint32_t kTimeLimit = 90000;
// The least game time between two Spaces from turnPages, measured on sceneMs.
constexpr uint32_t kPageGap = 150;

} // namespace

ComfortPlayer::ComfortPlayer(LaunchOptions options, Script script, ModalScript modalScript)
    : GameApp(std::move(options)), script_(std::move(script)), modalScript_(std::move(modalScript))
{
}

bool ComfortPlayer::play(const std::string& name)
{
    // The folder exists before the first shot is saved; create_directories leaves an existing
    // folder alone.
    std::filesystem::create_directories(KERBLOOM_SCREENSHOT_DIR);
    name_ = name;
    try {
        // A tovi::Error thrown while creating or running the window becomes a gtest failure here,
        // so play still returns normally.
        create(kerbloom::gameWindow(std::string(kTitle) + " comfort " + name, tovi::shell::DeviceKind::Software));
        EXPECT_EQ(run(), 0);
    } catch (const tovi::Error& error) {
        ADD_FAILURE() << error.message();
    }
    // The result reflects only the time limit; a nonzero exit code or a caught error is reported
    // through gtest instead.
    return !timedOut_;
}

void ComfortPlayer::update(uint32_t elapsedMs)
{
    // Only the Play scene runs at real speed; every other scene is sped up by kTimeLapse.
    const uint32_t gameMs = currentScene == Task::Play ? elapsedMs : elapsedMs * kTimeLapse;
    GameApp::update(gameMs);
    // sceneMs counts game time and is set back to 0 in render when the scene changes.
    sceneMs += gameMs;
    // played_ counts real time, so the limit does not shrink when game time runs faster.
    played_ += elapsedMs;
    if (played_ > kTimeLimit) {
        timedOut_ = true;
        // Asks the loop to end; play then returns false.
        postClose();
    }
}

bool ComfortPlayer::render()
{
    // The software renderer still holds the frame last presented, with
    // the box that was over it.
    if (dialogUp() && answered_)
        shoot(name_ + "_message_box_" + std::to_string(messageBoxes));
    // A name set by shootPresented is taken before GameApp::render draws over it, so the shot is
    // the frame last presented, with the shell's menus; it is cleared so it is taken once.
    if (!presentedShot_.empty()) {
        shoot(presentedShot_);
        presentedShot_.clear();
    }
    // The game's frame is drawn before the script runs, so a shoot from the script saves this
    // frame.
    const bool result = GameApp::render();
    // With a modal script, that script gets every frame of the dialog with a counter, and the
    // automatic Shift and Return answer is skipped.
    if (dialogUp() && modalScript_) {
        modalScript_(*this, modalFrame_++);
        return result;
    }
    // Reset here so the next dialog starts again at frame 0.
    modalFrame_ = 0;
    if (dialogUp()) {
        // A message box is up: the loop hands it these keys. Shift does
        // nothing to it but have it drawn again, which takes its picture.
        if (!answered_) {
            // answered_ stays true while the box is up, so keys are pushed once per box and the
            // next frame saves its picture; the first box is saved as <name>_message_box_1,
            // because the count is raised before the shot.
            answered_ = true;
            ++messageBoxes;
            pressKey(SDLK_LSHIFT, SDL_SCANCODE_LSHIFT);
            pressKey(SDLK_RETURN, SDL_SCANCODE_RETURN);
        }
        return result;
    }
    // Cleared once no dialog is up, so the next box is counted and answered.
    answered_ = false;
    // scene_ starts at -1, marking that no scene has been seen; on each change sceneMs and the
    // page timer restart from 0.
    if (scene_ != currentScene) {
        scene_ = currentScene;
        sceneMs = 0;
        lastPage_ = 0;
    }
    // The script runs only on frames with no dialog up.
    script_(*this);
    return result;
}

bool ComfortPlayer::shoot(const std::string& name)
{
    // A name already in shots saves nothing and returns false, so a script that calls shoot on
    // every frame keeps only the first picture.
    if (shots.count(name))
        return false;
    // The PNG and the pixels kept in shots come from the same frame; the pixels stay for checks
    // such as pixelsNear.
    sdlDevice()->savePng(std::string(KERBLOOM_SCREENSHOT_DIR) + "/" + name + ".png");
    shots[name] = sdlDevice()->readPixels();
    return true;
}

void ComfortPlayer::pressKey(SDL_Keycode sym, SDL_Scancode scancode, bool down, bool up)
{
    // Zeroed, so every field not set below is 0.
    SDL_Event event{};
    event.key.windowID = SDL_GetWindowID(window());
    event.key.keysym.sym = sym;
    event.key.keysym.scancode = scancode;
    // Down is pushed before up; the same struct is reused, because SDL_PushEvent copies it.
    // Passing only down or only up lets a script hold a key.
    for (const auto& [type, wanted] : {std::pair{SDL_KEYDOWN, down}, std::pair{SDL_KEYUP, up}}) {
        if (!wanted)
            continue;
        event.type = type;
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        SDL_PushEvent(&event);
    }
}

void ComfortPlayer::openMenu(SDL_Keycode letter, SDL_Scancode scancode)
{
    pressKey(SDLK_F10, SDL_SCANCODE_F10);
    pressKey(letter, scancode);
}

void ComfortPlayer::turnPages()
{
    // With lastPage_ at 300, a text task active and sceneMs at 420, nothing is pressed until
    // sceneMs reaches 450.
    if (!game().textTask.active() || sceneMs < lastPage_ + kPageGap)
        return;
    // lastPage_ is in sceneMs units and goes back to 0 on a scene change.
    lastPage_ = sceneMs;
    pressSpace();
}

void ComfortPlayer::clearEverything()
{
    // Each key index from 0 to kKeyCount - 1 is cleared once.
    for (int key = 0; key < kKeyCount; ++key)
        clearBlock(game(), key);
}

bool near(uint32_t a, uint32_t b, int tolerance)
{
    // Only the low three bytes are compared, at shifts 0, 8 and 16; the top byte is ignored. With
    // tolerance 2, 0x102030 against 0x102033 fails on the low byte, which differs by 3.
    for (int shift = 0; shift < 24; shift += 8)
        if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > tolerance)
            return false;
    return true;
}

int pixelsNear(const Pixels& screen, int x, int y, int radius, uint32_t colour, int tolerance)
{
    // The box is 2 * radius + 1 pixels wide, so radius 1 checks up to 9 pixels; pixels off the
    // screen are skipped, so a box at an edge counts fewer.
    int count = 0;
    for (int v = y - radius; v <= y + radius; ++v)
        for (int u = x - radius; u <= x + radius; ++u)
            if (u >= 0 && v >= 0 && u < screen.width && v < screen.height)
                count += near(screen.at(u, v), colour, tolerance);
    return count;
}

} // namespace kerbloom::test
