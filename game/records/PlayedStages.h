// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What becomes of each stage played to its end: the last one is kept for
// `kerbloom --replay` to play again; a clear is offered to the records and,
// when it is the stage's best, its replay is kept beside them.
#include <string>

#include "game/replay/Replay.h"
#include "game/saved/Records.h"
#include "game/scenes/StageProgress.h"

namespace kerbloom {

class PlayedStages {
public:
    // Keeps nothing when recordsPath is empty; the last stage's replay goes
    // into the same folder.
    explicit PlayedStages(const std::string& recordsPath);

    // Keeps the stage; the line to show under the clear sign, empty for a
    // loss. A file that cannot be written is said on stderr.
    std::string keep(const Replay& replay, const ShotTally& tally);

    const Records& records() const { return records_; }
    // Whether the replay of the stage's best clear is there to be played.
    bool bestReplayKept(const std::string& dataSet, int stage) const;

private:
    Records records_;
    std::string lastStagePath_;
};

} // namespace kerbloom
