// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the window system really did with the window. SDL takes a full-screen
// request as granted, yet without a window manager nobody grants it (and a
// window manager may refuse): the real client rectangle is read from the X
// server and, where it is not what was asked for, set there directly.
#include <optional>

#include "shell/Device.h"

struct SDL_Window;

namespace tovi::shell {

// The window's client rectangle on the screen as the X server has it;
// nullopt where the window is not an X11 window.
std::optional<Rect> actualGeometry(SDL_Window* window);

// An X protocol error is said on stderr and the program goes on: Xlib's own
// handler ends the program, for instance when a window manager starting at
// the same moment takes a window away from under SDL's input focus request.
// Installed before the video starts, so that SDL's own handler passes errors
// on to it.
void surviveXErrors();

// Waits a moment for a window manager to carry a request out, then moves and
// resizes the window itself when the real rectangle is still not `wanted`.
// Does nothing where the window is not an X11 window.
void settleGeometry(SDL_Window* window, const Rect& wanted);

} // namespace tovi::shell
