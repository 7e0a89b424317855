// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/replay/HeadlessGame.h"

#include <cstdlib>

namespace kerbloom {

HeadlessGame::HeadlessGame(const std::string& archivePath)
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    game.useSoundPlayer(silence);
    game.start(device, archivePath);
}

} // namespace kerbloom
