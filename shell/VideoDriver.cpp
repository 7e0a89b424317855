// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/VideoDriver.h"

#include <SDL.h>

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

} // namespace tovi::shell
