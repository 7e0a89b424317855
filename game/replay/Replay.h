// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One stage as it was played: what the game held when play began, every key
// and every frame's elapsed time after that, a few snapshots along the way
// and how it ended. Played again from the same start, the same keys and
// frames give the same stage.
#include <cstdint>
#include <string>
#include <vector>

#include "support/Random.h"

namespace kerbloom {

// What a stage's course is compared by, in the order a difference is named.
struct StageState {
    int cellsLeft = 0;
    int life = 0;
    int rainStock = 0;
    int healthStock = 0;
    int timeStock = 0;
    int enemies = 0; // walkers, nurses, birds and items on the field
    int cover = 0;   // a 15-bit digest of every cover cell's wear
    bool operator==(const StageState&) const = default;
};

// The values that carry over into a stage from the ones before it, and the
// generator as it stood.
struct StageStart {
    int stage = 0; // from 0
    int rainStock = 0;
    int healthStock = 0;
    int timeStock = 0;
    int personCount = 0;
    int personTimer = 0;
    int visitorTimer = 0;
    tovi::Random::State random;
    bool operator==(const StageStart&) const = default;
};

struct KeyPress {
    uint32_t frame = 0; // delivered before this frame's update
    int code = 0;       // virtual-key code
    bool shift = false;
    bool ctrl = false;
    bool operator==(const KeyPress&) const = default;
};

struct Replay {
    // Raised whenever the layout of the file or the rules of play change, so
    // that an older replay is refused instead of failing.
    static constexpr int kFormatVersion = 1;
    // A snapshot is kept after every this many frames.
    static constexpr uint32_t kCheckpointFrames = 60;

    std::string programVersion;
    std::string dataSet; // the progress key of the data set played
    StageStart start;
    // Elapsed milliseconds of each update from the one that began play to
    // the one that decided the stage, at least 1 each.
    std::vector<uint32_t> frames;
    std::vector<KeyPress> keys; // in the order they came
    std::vector<StageState> checkpoints;
    bool cleared = false; // else lost
    StageState outcome;   // after the last frame

    uint32_t lastFrame() const { return static_cast<uint32_t>(frames.size()) - 1; }
    // How many snapshots a replay of `frames` frames keeps: one after each
    // full period that is not the last frame.
    static uint32_t checkpointCount(std::size_t frames)
    {
        return frames == 0 ? 0 : static_cast<uint32_t>((frames - 1) / kCheckpointFrames);
    }
    static bool isCheckpoint(uint32_t frame) { return (frame + 1) % kCheckpointFrames == 0; }
    // The play time in milliseconds.
    uint64_t playTimeMs() const;

    bool operator==(const Replay&) const = default;
};

} // namespace kerbloom
