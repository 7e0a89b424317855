// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Plays a replay on a started Game: the stage is set up as it began, then the
// recorded keys and frames are fed in as they came, with the modifier keys
// as they were held.
#include <cstdint>
#include <optional>
#include <string>

#include "game/replay/Replay.h"

namespace kerbloom {

class Game;

class ReplayPlayer {
public:
    // Throws tovi::Error when the replay was made on another data set or
    // asks for what this one cannot give (a stage it lacks).
    ReplayPlayer(Game& game, const Replay& replay);
    ReplayPlayer(const ReplayPlayer&) = delete;
    ReplayPlayer& operator=(const ReplayPlayer&) = delete;

    // Delivers the next frame's keys and runs its update; false once every
    // frame has been played.
    bool step();
    bool finished() const { return frame_ == replay_.frames.size(); }
    uint32_t framesPlayed() const { return frame_; }

    // Plays every frame, comparing the stage's course with the recorded one;
    // the first difference, or none when the whole stage played the same.
    std::optional<std::string> verify();

private:
    void setUp();
    // The difference after the frame just played, if any.
    std::optional<std::string> differenceAt(uint32_t frame) const;
    std::string when(uint32_t frame) const;

    Game& game_;
    const Replay& replay_;
    uint32_t frame_ = 0;
    std::size_t key_ = 0;
};

// "クリア、フレーム 5321（88.7 秒）、セル 0、ライフ 530、ストック 3/2/3".
std::string describeOutcome(const Replay& replay);

} // namespace kerbloom
