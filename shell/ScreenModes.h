// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The window and full screen: switching between them on the window's
// display (the game area as large as fits, centred and letter-boxed), back
// to the place and size the window had before, the window sizes the menu
// offers, and where the game area lies after any of them.
#include <SDL.h>

#include "shell/Device.h"
#include "shell/WindowSizes.h"

namespace tovi::shell {

class Menu;
class SdlDevice;

class ScreenModes {
public:
    // The game area is width x height; the window holds a strip of
    // stripHeight (the menu bar) above it.
    ScreenModes(SDL_Window* window, SdlDevice& device, int width, int height, int stripHeight);

    bool windowed() const { return windowed_; }
    // Opens at the first size (WindowSizes::applyInitial).
    void applyInitial() { sizes_.applyInitial(); }
    // Shows the window or full screen. Where full screen cannot be had the
    // game carries on in its window (the reason on stderr).
    void show(bool windowed);
    // The window at factor times the game area; false when it would not fit.
    bool fits(int factor) const { return sizes_.fits(factor); }
    void applySize(int factor) { sizes_.apply(factor); }
    // The window's real size changed: kept on the desktop, the game area laid out again.
    void onResized();
    // Where the game area lies in the current mode.
    void placeGameArea();
    // Greys the window sizes that do not fit the desktop and ticks the one
    // the window has, if any.
    void markSizeItems(Menu& menu) const;

private:
    // The window's client rectangle as the window system really has it.
    Rect windowGeometry();
    bool enterFullScreen();
    void leaveFullScreen();

    SDL_Window* window_;
    SdlDevice& device_;
    int width_;
    int height_;
    int stripHeight_;
    WindowSizes sizes_;
    bool windowed_ = true;
    Rect windowRect_; // where the window was before full screen
};

} // namespace tovi::shell
