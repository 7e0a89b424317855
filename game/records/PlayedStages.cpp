// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/records/PlayedStages.h"

#include <filesystem>
#include <iostream>

#include "game/replay/ReplayFile.h"
#include "support/Error.h"

namespace kerbloom {
namespace {

// This text is appended after the play time when a clear becomes the stage's new best.
constexpr const char* kNewRecord = "新記録！";

// Failing to save a replay must not break the end of a stage. A tovi::Error is reported on stderr
// and swallowed; any other exception passes on.
void writeOrSay(const std::string& path, const Replay& replay)
{
    try {
        writeReplay(path, replay);
    } catch (const tovi::Error& error) {
        std::cerr << "kerbloom: " << error.message() << std::endl;
    }
}

} // namespace

PlayedStages::PlayedStages(const std::string& recordsPath)
    : records_(recordsPath.empty() ? Records() : Records(recordsPath))
{
    if (!recordsPath.empty())
        lastStagePath_ = (std::filesystem::path(recordsPath).parent_path() / kLastStageReplayName).string();
}

std::string PlayedStages::keep(const Replay& replay, const ShotTally& tally)
{
    // The last stage is written for a loss as well as a clear, before the loss returns its empty
    // line.
    if (!lastStagePath_.empty())
        writeOrSay(lastStagePath_, replay);
    if (!replay.cleared)
        return {};
    const StageRecord record{.timeMs = replay.playTimeMs(),
                             .shotsFired = tally.fired,
                             .shotsOnCover = tally.onCover,
                             .walkersHit = tally.walkersHit,
                             .lifeLeft = replay.outcome.life};
    const std::string time = "タイム " + formatPlayTime(record.timeMs);
    const int stage = replay.start.stage;
    // The standing best is read before offer is called, because an accepted offer may replace it.
    const std::optional<StageRecord> standing = records_.best(replay.dataSet, stage);
    if (!records_.offer(replay.dataSet, stage, record))
        return standing ? time + "（最高 " + formatPlayTime(standing->timeMs) + "）" : time;
    // The best clear's replay is written only when the records give it a non-empty path.
    if (const std::string path = records_.replayPath(replay.dataSet, stage); !path.empty())
        writeOrSay(path, replay);
    return time + "　" + kNewRecord;
}

bool PlayedStages::bestReplayKept(const std::string& dataSet, int stage) const
{
    const std::string path = records_.replayPath(dataSet, stage);
    // The error_code overload keeps is_regular_file from throwing. Any error reads as the replay
    // not being kept.
    std::error_code error;
    return !path.empty() && std::filesystem::is_regular_file(path, error);
}

} // namespace kerbloom
