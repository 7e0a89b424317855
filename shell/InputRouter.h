// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The one way in for input: each SDL event is taken once, made a typed
// event, and offered in a fixed order — the dialog on top, then the menu
// bar, then the accelerators, then the game — until one takes it. Window
// events (focus, size, exposure, closing) go to the application.
#include <optional>
#include <vector>

#include "shell/Command.h"
#include "shell/KeyEvent.h"
#include "shell/MenuBar.h"

union SDL_Event;
struct SDL_WindowEvent;

namespace tovi::shell {

class DialogStack;

// Where the router hands things on; the application.
class InputTarget {
public:
    virtual ~InputTarget() = default;
    // The top dialog took input: it may have ended and wants drawing.
    virtual void dialogTookInput() = 0;
    virtual void applyMenu(const MenuBar::Outcome& outcome) = 0;
    virtual void runCommand(Command command) = 0;
    virtual void gameKey(const KeyEvent& key) = 0;
    virtual void windowEvent(const SDL_WindowEvent& event) = 0;
    // The user asked to close the window (its close box).
    virtual void closeRequested() = 0;
    // The system asks the program to end (a signal, the session ending):
    // nothing is asked, the window goes.
    virtual void quitRequested() = 0;
    // The mouse outside a dialog, in window coordinates (the menu bar's).
    virtual void pointer(const SDL_Event& event, int x, int y) = 0;
    // The mouse over the top dialog, in its client coordinates.
    virtual void dialogPoint(int& x, int& y) = 0;
    virtual void renderTargetsLost() = 0;
};

class InputRouter {
public:
    InputRouter(InputTarget& target, DialogStack& dialogs) : target_(target), dialogs_(dialogs) {}

    void setMenuBar(MenuBar* bar) { bar_ = bar; }
    void setAccelerators(std::vector<Accelerator> table) { accelerators_ = std::move(table); }

    void route(const SDL_Event& event);
    // The typed form of an SDL key event; key 0 for a key the game has no code for.
    static KeyEvent keyEvent(const SDL_Event& event);

private:
    void routeKey(const KeyEvent& key);
    bool accelerator(const KeyEvent& key);
    void routeMouse(const SDL_Event& event);
    void routeToDialog(const SDL_Event& event, int x, int y);

    InputTarget& target_;
    DialogStack& dialogs_;
    MenuBar* bar_ = nullptr;
    std::vector<Accelerator> accelerators_;
};

} // namespace tovi::shell
