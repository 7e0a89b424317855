// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The Game with nothing drawn and nothing heard, started at the title on a
// standard archive: for playing replays as fast as they go. The pictures are
// only measured, the sounds go to a recorder, and SDL's silent audio driver is
// chosen so that no sound device is needed.
#include <string>

#include "game/scenes/Game.h"
#include "shell/RecordingDevice.h"
#include "shell/SoundRecorder.h"

namespace kerbloom {

struct HeadlessGame {
    explicit HeadlessGame(const std::string& archivePath);

    tovi::dx::RecordingDevice device;
    tovi::dx::SoundRecorder silence;
    Game game;
};

} // namespace kerbloom
