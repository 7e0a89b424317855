// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/InputRouter.h"

#include <SDL.h>

#include "shell/DialogStack.h"
#include "shell/VirtualKey.h"

namespace tovi::shell {

KeyModifiers KeyModifiers::fromSdl(uint16_t sdlModifiers)
{
    // KMOD_SHIFT, KMOD_CTRL and KMOD_ALT each cover the left and the right key, so either side
    // sets the flag.
    return {(sdlModifiers & KMOD_SHIFT) != 0, (sdlModifiers & KMOD_CTRL) != 0, (sdlModifiers & KMOD_ALT) != 0};
}

KeyEvent InputRouter::keyEvent(const SDL_Event& event)
{
    KeyEvent key;
    key.scancode = event.key.keysym.scancode;
    // Events whose key comes out as 0 are dropped by route.
    key.key = virtualKeyFromSdl(event.key.keysym.sym, event.key.keysym.scancode);
    key.modifiers = KeyModifiers::fromSdl(event.key.keysym.mod);
    key.down = event.type == SDL_KEYDOWN;
    key.repeat = event.key.repeat != 0;
    return key;
}

void InputRouter::route(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT:
        target_.quitRequested();
        break;
    case SDL_WINDOWEVENT:
        target_.windowEvent(event.window);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (const KeyEvent key = keyEvent(event); key.key != 0)
            routeKey(key);
        break;
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEWHEEL:
        routeMouse(event);
        break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
        target_.renderTargetsLost();
        break;
    default:
        break;
    }
}

void InputRouter::routeKey(const KeyEvent& key)
{
    // The order of priority is the top dialog, then an open menu, then accelerators, then the menu
    // keys, and only then the game. While a dialog is up, key-ups are swallowed and reach neither
    // the menu nor the game.
    if (ModalDialog* dialog = dialogs_.top()) {
        if (key.down) {
            dialog->onKey(key);
            target_.dialogTookInput();
        }
        return;
    }
    if (bar_ && bar_->state() != MenuBar::State::Closed) {
        target_.applyMenu(key.down ? bar_->keyDown(key.key, key.modifiers.alt) : bar_->keyUp(key.key));
        return;
    }
    // Accelerators are checked only on key-down, so their key-ups fall through to the checks
    // below.
    if (key.down && accelerator(key))
        return;
    // F10, Alt and anything pressed with Alt belong to the menu, not the game.
    if (key.key == vk::F10 || key.key == vk::Alt || key.modifiers.alt) {
        // Without a menu bar these keys are dropped rather than sent to the game.
        if (bar_)
            target_.applyMenu(key.down ? bar_->keyDown(key.key, true) : bar_->keyUp(key.key));
        return;
    }
    target_.gameKey(key);
}

bool InputRouter::accelerator(const KeyEvent& key)
{
    for (const Accelerator& a : accelerators_) {
        // The modifiers must match exactly: Ctrl+Shift with a key does not trigger an accelerator
        // for Ctrl with that key.
        if (a.key != key.key || a.modifiers != key.modifiers)
            continue;
        if (bar_)
            bar_->cancelAlt();
        // Holding the keys down must not switch back and forth.
        if (!key.repeat)
            target_.runCommand(a.command);
        // A repeat still counts as handled, so a held accelerator key never reaches the game.
        return true;
    }
    return false;
}

void InputRouter::routeMouse(const SDL_Event& event)
{
    const bool button = event.type == SDL_MOUSEBUTTONDOWN;
    const bool motion = event.type == SDL_MOUSEMOTION;
    // Each event type keeps its position in a different union member; for the wheel it is the
    // pointer's position at the time of the scroll.
    const int x = button ? event.button.x : motion ? event.motion.x : event.wheel.mouseX;
    const int y = button ? event.button.y : motion ? event.motion.y : event.wheel.mouseY;
    if (dialogs_.empty())
        target_.pointer(event, x, y);
    else
        routeToDialog(event, x, y);
}

void InputRouter::routeToDialog(const SDL_Event& event, int x, int y)
{
    ModalDialog& dialog = *dialogs_.top();
    // dialogPoint is told of every pointer event, including those the dialog then ignores.
    target_.dialogPoint(x, y);
    if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT)
        dialog.onMouseDown(x, y, event.button.clicks);
    else if (event.type == SDL_MOUSEMOTION)
        dialog.onMouseMove(x, y);
    else if (event.type == SDL_MOUSEWHEEL)
        dialog.onWheel(event.wheel.y);
    else
        return;
    // Reached only for input the dialog took; a button other than the left one returns above
    // without it.
    target_.dialogTookInput();
}

} // namespace tovi::shell
