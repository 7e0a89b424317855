// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The best clear of every stage, per data set, kept between runs: time,
// shots, walkers hit and life left. The replay of each best clear is kept
// beside the file.
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "game/saved/IniFile.h"

namespace kerbloom {

// One cleared stage.
struct StageRecord {
    uint64_t timeMs = 0;  // from the first moment of play to the clear
    int shotsFired = 0;   // aimed shots (normal and healing)
    int shotsOnCover = 0; // of those, the ones that landed where nobody stood
    int walkersHit = 0;
    int lifeLeft = 0;

    // Share of aimed shots that reached the cover, in whole per cent.
    int accuracyPercent() const;
    // Faster wins; at the same time, more life left.
    bool beats(const StageRecord& other) const;
    bool operator==(const StageRecord&) const = default;
};

// "1:23.4"
std::string formatPlayTime(uint64_t ms);

class Records {
public:
    // Not kept anywhere (tests, or no folder known).
    Records() = default;
    // Kept in the file at path, read now; a damaged line is skipped and said
    // once on stderr.
    explicit Records(std::string path);

    // Read from a file's sections, kept nowhere.
    static Records from(IniSections sections);

    // $XDG_STATE_HOME/kerbloom/records.ini; empty when no folder is known.
    static std::string defaultPath();

    // Stage numbers from 0.
    std::optional<StageRecord> best(const std::string& dataSet, int stage) const;
    const std::map<int, StageRecord>& of(const std::string& dataSet) const;
    // Keeps the record when it is the stage's first or beats the best: true then.
    bool offer(const std::string& dataSet, int stage, const StageRecord& record);
    // Where the best clear's replay of the stage is kept; empty when the
    // records are kept nowhere.
    std::string replayPath(const std::string& dataSet, int stage) const;

    // Every data set's records.
    const std::map<std::string, std::map<int, StageRecord>>& all() const { return best_; }

private:
    void take(IniSections sections);
    void save();

    IniFile file_{""};
    // The whole file as read, so that a save keeps what it does not know.
    IniSections sections_;
    std::map<std::string, std::map<int, StageRecord>> best_;
};

} // namespace kerbloom
