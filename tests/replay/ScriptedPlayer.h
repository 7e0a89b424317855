// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A player made of a few rules, for recording replays without a person: it
// presses Space wherever the game waits for it and, in play, shoots either to
// clear the stage (keys away from everyone, the least shot first, now and
// then a rain, a heal or a time stop), to clear it grazing the walkers (every
// other shot just past a walker's reach, where a wider reach would hit), or to
// lose it (at walkers). Its own
// choices and the frame lengths come from its own generator, never the
// game's.
#include <functional>
#include <optional>
#include <random>

#include "game/replay/Replay.h"
#include "game/replay/ReplayRecorder.h"

namespace kerbloom {
class Game;
}

namespace kerbloom::test {

class ScriptedPlayer {
public:
    enum class Aim { Clear, Graze, Lose };
    // Milliseconds of the next frame, from the player's own generator.
    using FrameLength = std::function<int(std::mt19937&)>;

    // Frames of a machine showing 60 pictures a second, with a late one
    // now and then.
    static int steadyFrame(std::mt19937& random);
    // Frames of a machine busy with other work: anything from 1 to 120 ms.
    static int unevenFrame(std::mt19937& random);

    ScriptedPlayer(Game& game, uint32_t seed, FrameLength frameLength);

    // Plays on from wherever the game is until a stage ends, and returns
    // that stage's replay; none when the game has not ended one after an
    // hour of play.
    std::optional<Replay> playStage(Aim aim);

private:
    void frame(Aim aim);
    void shoot(Aim aim);
    void shootToClear();
    void shootToGraze();
    void shootToLose();
    void press(int virtualKey, bool shift = false, bool ctrl = false);
    bool walkerAt(int key) const;
    bool someoneNear(int key, float distance, bool walkersOnly) const;

    Game& game_;
    ReplayRecorder recorder_;
    std::mt19937 random_;
    FrameLength frameLength_;
    std::array<int, 38> shotsAt_{};
    int shots_ = 0;
    int pause_ = 0;
};

} // namespace kerbloom::test
