// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Records every stage the player plays: it stands where the player's keys
// reach the game and where each frame's elapsed time does, and passes both
// on. A stage played to its clear or loss becomes a Replay.
#include <optional>
#include <string>

#include "game/replay/Replay.h"
#include "shell/KeyEvent.h"

namespace kerbloom {

class Game;

class ReplayRecorder {
public:
    ReplayRecorder(Game& game, std::string programVersion);

    // A key that went down, on its way to the game.
    void key(int virtualKey, tovi::shell::KeyModifiers modifiers = {});
    // One update of the game.
    void update(int elapsedMs);

    // The last stage that ended, once; none while a stage goes on.
    std::optional<Replay> takeFinished();

private:
    bool playBegins() const;
    void begin();
    void afterFrame();

    Game& game_;
    std::string programVersion_;
    std::optional<Replay> current_;
    std::optional<Replay> finished_;
};

} // namespace kerbloom
