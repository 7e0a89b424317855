// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/VideoDriver.h"

#include <SDL.h>

#include <cstdlib>

namespace tovi::shell {

std::string requestedVideoDriver()
{
    const char* requested = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return requested != nullptr ? requested : "";
}

bool isHeadlessDriver(const std::string& driver)
{
    return driver == "offscreen" || driver == "dummy";
}

void nameWindowsFor(const std::string& desktopId)
{
    if (desktopId.empty())
        return;
    setenv("SDL_VIDEO_X11_WMCLASS", desktopId.c_str(), 0);
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", desktopId.c_str(), 0);
}

} // namespace tovi::shell
