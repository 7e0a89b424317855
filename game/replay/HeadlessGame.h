// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The Game with nothing drawn and nothing heard, started at the title on a
// standard archive: for playing replays as fast as they go, on a drawing
// surface in memory and without a sound device.
#include <memory>
#include <string>

#include "game/scenes/Game.h"
#include "shell/SdlDevice.h"
#include "shell/Sound.h"

namespace kerbloom {

struct HeadlessGame {
    explicit HeadlessGame(const std::string& archivePath);

    // Checking a replay makes no sound, whatever the machine has.
    struct Silence : tovi::shell::SoundPlayer {
        void playEffect(int) override {}
        void playMusic(int) override {}
        void stopSound(int) override {}
        void stopSound() override {}
        void pauseMusic() override {}
        void resumeMusic() override {}
    };

    // A drawing surface in memory: the game loads its pictures as in play,
    // and nothing is shown.
    std::unique_ptr<tovi::shell::SdlDevice> device;
    Silence silence;
    Game game;
};

} // namespace kerbloom
