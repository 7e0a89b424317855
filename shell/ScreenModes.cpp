// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/ScreenModes.h"

#include <algorithm>
#include <iostream>

#include "shell/Menu.h"
#include "shell/SdlDevice.h"
#include "shell/WindowGeometry.h"

namespace tovi::shell {

ScreenModes::ScreenModes(SDL_Window* window, SdlDevice& device, int width, int height, int stripHeight)
    : window_(window), device_(device), width_(width), height_(height), stripHeight_(stripHeight),
      sizes_(window, width, height, stripHeight)
{
}

// If full screen fails, the mode falls back to windowed, and leaveFullScreen still runs so that
// the window is shown and the game area placed.
void ScreenModes::show(bool windowed)
{
    windowed_ = windowed;
    if (!windowed_) {
        if (enterFullScreen())
            return;
        std::cerr << "SDL: " << SDL_GetError() << '\n';
        windowed_ = true;
    }
    leaveFullScreen();
}

void ScreenModes::placeGameArea()
{
    // The menu strip exists only in a window; in full screen the area fits the whole output.
    device_.placeGameArea(width_, height_, windowed_ ? stripHeight_ : 0);
}

void ScreenModes::onResized()
{
    // keepOnDesktop runs only in a window, since full screen already fills the display.
    if (windowed_)
        sizes_.keepOnDesktop();
    placeGameArea();
}

void ScreenModes::markSizeItems(Menu& menu) const
{
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    // A size is ticked only when the window is exactly factor times the game area plus the strip,
    // and is windowed. In full screen no size is ticked.
    for (int factor = 1; factor <= kWindowSizeCount; ++factor) {
        const Command size = windowSizeCommand(factor);
        menu.enableItem(size, sizes_.fits(factor));
        menu.checkItem(size, windowed_ && width == width_ * factor && height == height_ * factor + stripHeight_);
    }
}

Rect ScreenModes::windowGeometry()
{
    // The window system's own geometry is preferred. Otherwise SDL's position and size are turned
    // into left/top/right/bottom edges.
    if (const std::optional<Rect> real = actualGeometry(window_))
        return *real;
    Rect r;
    SDL_GetWindowPosition(window_, &r.left, &r.top);
    SDL_GetWindowSize(window_, &r.right, &r.bottom);
    r.right += r.left;
    r.bottom += r.top;
    return r;
}

bool ScreenModes::enterFullScreen()
{
    // The window rectangle is saved only when not already full screen, so a repeated switch keeps
    // the windowed place.
    if ((SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == 0)
        windowRect_ = windowGeometry();
    if (SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        return false;
    SDL_Rect display{};
    // A failed display lookup gives −1, which is clamped to display 0.
    if (SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window_), 0), &display) == 0)
        settleGeometry(window_, {display.x, display.y, display.x + display.w, display.y + display.h});
    placeGameArea();
    return true;
}

void ScreenModes::leaveFullScreen()
{
    if ((SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        SDL_SetWindowFullscreen(window_, 0);
        // The old size and place are set by hand only when they differ and the real geometry
        // cannot be read.
        if (windowGeometry() != windowRect_ && !actualGeometry(window_)) {
            SDL_SetWindowSize(window_, windowRect_.width(), windowRect_.height());
            SDL_SetWindowPosition(window_, windowRect_.left, windowRect_.top);
        }
        // On X the window manager gets a moment to put the window back,
        // else it is put back directly.
        settleGeometry(window_, windowRect_);
    }
    // The window is shown, and the area placed, whether or not full screen was left.
    SDL_ShowWindow(window_);
    placeGameArea();
}

} // namespace tovi::shell
