// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Bringing the window forward for another start of the program. A Wayland
// compositor lets a window take the focus only with an activation token from
// the desktop (xdg-activation), which the other start passes on; X11 window
// managers honour SDL's raise.
#include <string>

struct SDL_Window;
struct wl_display;
struct wl_surface;

namespace tovi::shell {

// The token the desktop launched this program with: XDG_ACTIVATION_TOKEN
// (Wayland) or DESKTOP_STARTUP_ID (X11); empty without one.
std::string activationToken();

void activateWindow(SDL_Window* window, const std::string& token);

// Asks the compositor to activate the surface with the token; false when it
// offers no xdg-activation. Uses a queue of its own, so the events SDL
// waits for are left alone.
bool activateOnWayland(wl_display* display, wl_surface* surface, const std::string& token);

} // namespace tovi::shell
