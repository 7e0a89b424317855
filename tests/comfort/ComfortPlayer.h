// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The real program with a scripted player: the script runs after every frame
// drawn outside a dialog, game time outside play runs faster, every message
// box is answered with Return, and screenshots are taken on request.
#include <SDL.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/app/GameApp.h"
#include "shell/SdlDevice.h"

namespace kerbloom::test {

using Pixels = tovi::shell::SdlDevice::Pixels;

class ComfortPlayer : public GameApp {
public:
    using Script = std::function<void(ComfortPlayer&)>;

    // The frames drawn while a dialog is up, counted from 0 for each dialog.
    using ModalScript = std::function<void(ComfortPlayer&, int frame)>;

    // Without a modal script, every message box is answered with Return.
    ComfortPlayer(LaunchOptions options, Script script, ModalScript modalScript = {});

    // Runs the program to its end under a title of its own (the
    // single-instance guard); false when it ran out of time.
    bool play(const std::string& name);

    // Saves the frame as <name>.png in the screenshot folder; true the first
    // time a name is asked for. A message box is saved as
    // <run>_message_box_<n>.
    bool shoot(const std::string& name);
    // The same for the frame on screen when the next frame begins: with the
    // shell's menus and dialogs, which are drawn after the game's frame.
    void shootPresented(const std::string& name) { presentedShot_ = name; }
    // Opens a pop-up of the menu bar by keys: F10, then its letter.
    void openMenu(SDL_Keycode letter, SDL_Scancode scancode);
    void pressKey(SDL_Keycode sym, SDL_Scancode scancode, bool down = true, bool up = true);
    void pressSpace() { pressKey(SDLK_SPACE, SDL_SCANCODE_SPACE); }
    // Space for a page of text, at most every 150 ms of game time.
    void turnPages();
    // Wears every block once: far more cells than any stage asks for.
    void clearEverything();

    std::map<std::string, Pixels> shots;
    int messageBoxes = 0;
    // Milliseconds of game time since the scene began.
    uint32_t sceneMs = 0;

protected:
    void update(uint32_t elapsedMs) override;
    bool render() override;

private:
    Script script_;
    ModalScript modalScript_;
    int modalFrame_ = 0;
    std::string name_;
    std::string presentedShot_;
    uint32_t played_ = 0;
    uint32_t lastPage_ = 0;
    int scene_ = -1;
    bool answered_ = false;
    bool timedOut_ = false;
};

// Near in every colour channel.
bool near(uint32_t a, uint32_t b, int tolerance);
// Pixels of the colour in the box of half-size `radius` around (x, y).
int pixelsNear(const Pixels& screen, int x, int y, int radius, uint32_t colour, int tolerance);

} // namespace kerbloom::test
