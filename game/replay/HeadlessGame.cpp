// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/replay/HeadlessGame.h"

#include <cstdlib>

#include "content/Screen.h"

namespace kerbloom {

HeadlessGame::HeadlessGame(const std::string& archivePath)
    : device(tovi::shell::SdlDevice::offscreen(content::kScreenWidth, content::kScreenHeight))
{
    // The game opens the mixer as it starts: SDL's silent driver needs no sound device.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    game.useSoundPlayer(silence);
    game.start(*device, archivePath);
}

} // namespace kerbloom
