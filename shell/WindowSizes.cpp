// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/WindowSizes.h"

#include <SDL.h>

#include <algorithm>

#include "shell/WindowGeometry.h"

namespace tovi::shell {
namespace {

// Small enough for any desktop, large enough to read the menu.
constexpr int kSmallestDivisor = 2;
// Room left for a title bar whose height the window system does not tell:
// libdecor's and the usual desktops' are 24 to 32 units high.
constexpr int kUntoldTitleBar = 32;

} // namespace

WindowSizes::WindowSizes(SDL_Window* window, int gameWidth, int gameHeight, int stripUnits)
    : window_(window), gameWidth_(gameWidth), gameHeight_(gameHeight), stripUnits_(stripUnits)
{
}

Rect WindowSizes::desktop() const
{
    const int display = std::max(SDL_GetWindowDisplayIndex(window_), 0);
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(display, &usable) != 0 && SDL_GetDisplayBounds(display, &usable) != 0)
        return {0, 0, gameWidth_, gameHeight_ + stripUnits_};
    return {usable.x, usable.y, usable.x + usable.w, usable.y + usable.h};
}

Rect WindowSizes::frame() const
{
    Rect border;
    if (SDL_GetWindowBordersSize(window_, &border.top, &border.left, &border.bottom, &border.right) == 0)
        return border;
    // Wayland tells no client its frame, drawn by libdecor or the compositor.
    return {0, kUntoldTitleBar, 0, 0};
}

bool WindowSizes::fits(int factor) const
{
    const Rect room = desktop();
    const Rect border = frame();
    return factor * gameWidth_ + border.left + border.right <= room.width() &&
           factor * gameHeight_ + stripUnits_ + border.top + border.bottom <= room.height();
}

bool WindowSizes::apply(int factor)
{
    if (!fits(factor))
        return false;
    place(factor * gameWidth_, factor * gameHeight_ + stripUnits_);
    return true;
}

void WindowSizes::applyInitial()
{
    const Rect room = desktop();
    const Rect border = frame();
    const int roomWidth = room.width() - border.left - border.right;
    const int roomHeight = room.height() - border.top - border.bottom;
    SDL_SetWindowMinimumSize(window_, gameWidth_ / kSmallestDivisor, gameHeight_ / kSmallestDivisor + stripUnits_);
    SDL_SetWindowMaximumSize(window_, std::max(roomWidth, 1), std::max(roomHeight, 1));
    if (apply(1))
        return;
    const int width = std::min(roomWidth, (roomHeight - stripUnits_) * gameWidth_ / gameHeight_);
    place(width, width * gameHeight_ / gameWidth_ + stripUnits_);
}

void WindowSizes::keepOnDesktop()
{
    const Rect room = desktop();
    const Rect border = frame();
    const int roomWidth = std::max(room.width() - border.left - border.right, 1);
    const int roomHeight = std::max(room.height() - border.top - border.bottom, 1);
    // Only a size beyond the desktop's is put right: a window the player
    // moved partly off the screen stays where it is, and one that is still
    // coming back from full screen is left to arrive.
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    if (width <= room.width() && height <= room.height())
        return;
    place(std::min(width, roomWidth), std::min(height, roomHeight));
    // Without a window manager SDL may take the move as done while the X
    // server has not made it.
    Rect wanted = onDesktop(std::min(width, roomWidth), std::min(height, roomHeight));
    settleGeometry(window_, wanted);
}

Rect WindowSizes::onDesktop(int clientWidth, int clientHeight) const
{
    const Rect room = desktop();
    const Rect border = frame();
    int x = 0, y = 0;
    SDL_GetWindowPosition(window_, &x, &y);
    const int left = room.left + border.left;
    const int top = room.top + border.top;
    x = std::clamp(x, left, std::max(room.right - border.right - clientWidth, left));
    y = std::clamp(y, top, std::max(room.bottom - border.bottom - clientHeight, top));
    return {x, y, x + clientWidth, y + clientHeight};
}

void WindowSizes::place(int clientWidth, int clientHeight)
{
    const Rect wanted = onDesktop(clientWidth, clientHeight);
    SDL_SetWindowSize(window_, clientWidth, clientHeight);
    SDL_SetWindowPosition(window_, wanted.left, wanted.top);
}

} // namespace tovi::shell
