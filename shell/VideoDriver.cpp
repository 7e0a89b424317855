// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/VideoDriver.h"

#include <SDL.h>

#include <cstdlib>

namespace tovi::shell {
namespace {

constexpr const char* kWaylandThenX11 = "wayland,x11";

} // namespace

std::string requestedVideoDriver()
{
    // SDL_GetHint also returns the SDL_VIDEODRIVER environment variable when no hint was set in
    // code.
    const char* requested = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return requested != nullptr ? requested : "";
}

void preferWaylandInItsSessions()
{
    const char* session = std::getenv("WAYLAND_DISPLAY");
    // This applies only when nothing was requested and WAYLAND_DISPLAY is set and not empty.
    if (requestedVideoDriver().empty() && session != nullptr && *session != '\0')
        SDL_SetHint(SDL_HINT_VIDEODRIVER, kWaylandThenX11);
}

std::string displayVariablesTried()
{
    const std::string drivers = requestedVideoDriver();
    const bool wayland = drivers.find("wayland") != std::string::npos;
    // An empty request counts as X11 only, which is SDL's own first choice. So "" gives "DISPLAY",
    // "wayland" gives "WAYLAND_DISPLAY", and "wayland,x11" gives both.
    const bool x11 = drivers.empty() || drivers.find("x11") != std::string::npos;
    if (wayland && x11)
        return "WAYLAND_DISPLAY と DISPLAY";
    return wayland ? "WAYLAND_DISPLAY" : "DISPLAY";
}

bool isHeadlessDriver(const std::string& driver)
{
    return driver == "offscreen" || driver == "dummy";
}

void nameWindowsFor(const std::string& desktopId)
{
    if (desktopId.empty())
        return;
    // Passing 0 as the overwrite flag keeps any value the user already set.
    setenv("SDL_VIDEO_X11_WMCLASS", desktopId.c_str(), 0);
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", desktopId.c_str(), 0);
}

} // namespace tovi::shell
