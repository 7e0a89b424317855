// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The game window's sizes on the desktop, in the desktop's units: the game
// area at whole multiples of its own size (only those that fit), anything
// between by dragging the border, and never more than the desktop's usable
// area (panels excluded).
#include "shell/Device.h"

struct SDL_Window;

namespace tovi::shell {

class WindowSizes {
public:
    static constexpr int kLargestFactor = 3;

    // The client area holds a strip of stripUnits (the menu bar) above the
    // gameWidth x gameHeight game area.
    WindowSizes(SDL_Window* window, int gameWidth, int gameHeight, int stripUnits);

    // Whether the window with its frame fits the desktop at this factor.
    bool fits(int factor) const;
    // Sets the client size for the factor, moving the window as far as it
    // must to lie on the desktop. False when it does not fit.
    bool apply(int factor);
    // The size to open with: factor 1, or the largest game area at the
    // game's proportions that fits a small desktop. Also sets the limits a
    // user's dragging keeps to.
    void applyInitial();
    // Makes a window that was made larger than the desktop as large as the
    // desktop: a window manager may not keep to the limits asked of it, and
    // without one nobody does.
    void keepOnDesktop();

private:
    Rect desktop() const;
    Rect frame() const; // the window manager's border widths on each side
    void place(int clientWidth, int clientHeight);
    // Where the window would lie moved as little as possible onto the desktop.
    Rect onDesktop(int clientWidth, int clientHeight) const;

    SDL_Window* window_;
    int gameWidth_;
    int gameHeight_;
    int stripUnits_;
};

} // namespace tovi::shell
