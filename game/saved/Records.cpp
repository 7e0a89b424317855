// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/saved/Records.h"

#include <cstdio>
#include <filesystem>
#include <limits>
#include <tuple>

#include "content/XdgFolder.h"

namespace kerbloom {
namespace {

constexpr const char* kFileName = "records.ini";
// Replays lie in this folder beside records.ini.
constexpr const char* kReplayFolder = "replays";
// A stage's section is "[data set/stage from 1]".
constexpr char kStageSeparator = '/';
// Nothing a player does in one stage comes near these.
constexpr uint64_t kLongestTimeMs = 24ull * 60 * 60 * 1000;
constexpr int kLargestCount = 1'000'000;

// A count's key in the file paired with the StageRecord member it fills, so reading and writing
// walk the same kCounts list.
struct Field {
    const char* key;
    int StageRecord::*value;
};
constexpr Field kCounts[] = {
    {"shots", &StageRecord::shotsFired},
    {"shots_on_cover", &StageRecord::shotsOnCover},
    {"walkers_hit", &StageRecord::walkersHit},
    {"life", &StageRecord::lifeLeft},
};
constexpr const char* kTimeKey = "time_ms";

template <typename Number>
std::optional<Number> numberIn(const IniSection& section, const char* key, Number largest)
{
    // Gives nullopt both for a missing key and for text that is no whole number from 0 to largest;
    // recordIn drops the record in either case.
    const auto found = section.find(key);
    if (found == section.end())
        return std::nullopt;
    return wholeNumber<Number>(found->second, 0, largest);
}

// The data set and stage (from 0) a section name stands for.
std::optional<std::pair<std::string, int>> stageOf(const std::string& name)
{
    // Split at the last '/', so a data set name may itself contain '/': "a/b/3" gives data set
    // "a/b", stage 2. A name without '/', one starting with it, or a tail that is no number from 1
    // gives nullopt.
    const std::size_t at = name.rfind(kStageSeparator);
    if (at == std::string::npos || at == 0)
        return std::nullopt;
    const std::optional<int> stage =
        wholeNumber(std::string_view(name).substr(at + 1), 1, std::numeric_limits<int>::max());
    if (!stage)
        return std::nullopt;
    return std::pair{name.substr(0, at), *stage - 1};
}

std::string sectionOf(const std::string& dataSet, int stage)
{
    // The inverse of stageOf: data set "standard", stage 0 gives "standard/1".
    return dataSet + kStageSeparator + std::to_string(stage + 1);
}

std::optional<StageRecord> recordIn(const IniSection& section)
{
    StageRecord record;
    const std::optional<uint64_t> time = numberIn<uint64_t>(section, kTimeKey, kLongestTimeMs);
    // A time of 0 or above kLongestTimeMs makes the whole section unreadable.
    if (!time || *time == 0)
        return std::nullopt;
    record.timeMs = *time;
    for (const Field& field : kCounts) {
        const std::optional<int> count = numberIn<int>(section, field.key, kLargestCount);
        // One missing or out-of-range count drops the whole record; a partly read record is never
        // kept.
        if (!count)
            return std::nullopt;
        record.*field.value = *count;
    }
    // Shots on cover are a share of shots fired, so more of them than fired marks the section as
    // damaged.
    if (record.shotsOnCover > record.shotsFired)
        return std::nullopt;
    return record;
}

IniSection sectionFor(const StageRecord& record)
{
    IniSection section{{kTimeKey, std::to_string(record.timeMs)}};
    for (const Field& field : kCounts)
        section[field.key] = std::to_string(record.*field.value);
    return section;
}

} // namespace

int StageRecord::accuracyPercent() const
{
    // Integer division rounds down: 2 of 3 shots gives 66; no shots gives 0 instead of dividing by
    // zero.
    return shotsFired == 0 ? 0 : shotsOnCover * 100 / shotsFired;
}

bool StageRecord::beats(const StageRecord& other) const
{
    // Negating life makes the tuples compare by time first, then by more life; equal time and life
    // is no win, so a tie keeps the standing record.
    return std::tuple(timeMs, -lifeLeft) < std::tuple(other.timeMs, -other.lifeLeft);
}

std::string formatPlayTime(uint64_t ms)
{
    // Cut to tenths: 83,456 ms is 834 tenths, giving 1 minute, 23 seconds and 4 tenths, "1:23.4";
    // the minutes grow past 59 without hours.
    const uint64_t tenths = ms / 100;
    char text[32];
    std::snprintf(text, sizeof text, "%llu:%02llu.%llu", static_cast<unsigned long long>(tenths / 600),
                  static_cast<unsigned long long>(tenths / 10 % 60), static_cast<unsigned long long>(tenths % 10));
    return text;
}

Records::Records(std::string path) : file_(std::move(path))
{
    take(file_.read());
}

Records Records::from(IniSections sections)
{
    Records records;
    records.take(std::move(sections));
    return records;
}

void Records::take(IniSections sections)
{
    sections_ = std::move(sections);
    // Sections that name no stage or hold no readable record stay in sections_ for saving but add
    // nothing to best_.
    for (const auto& [name, section] : sections_) {
        const auto stage = stageOf(name);
        if (!stage)
            continue;
        if (const std::optional<StageRecord> record = recordIn(section))
            best_[stage->first][stage->second] = *record;
    }
}

std::string Records::defaultPath()
{
    const std::string folder = content::stateFolder();
    return folder.empty() ? folder : folder + "/" + kFileName;
}

std::optional<StageRecord> Records::best(const std::string& dataSet, int stage) const
{
    const std::map<int, StageRecord>& stages = of(dataSet);
    const auto found = stages.find(stage);
    return found == stages.end() ? std::nullopt : std::optional(found->second);
}

const std::map<int, StageRecord>& Records::of(const std::string& dataSet) const
{
    // An empty map that outlives the call, so that of() can return a reference for an unknown data
    // set.
    static const std::map<int, StageRecord> kNone;
    const auto found = best_.find(dataSet);
    return found == best_.end() ? kNone : found->second;
}

bool Records::offer(const std::string& dataSet, int stage, const StageRecord& record)
{
    const std::optional<StageRecord> standing = best(dataSet, stage);
    // With no standing record any record is kept, except for an empty data set name or a negative
    // stage.
    if (dataSet.empty() || stage < 0 || (standing && !record.beats(*standing)))
        return false;
    best_[dataSet][stage] = record;
    // The stage's section is replaced whole, so any key in it that sectionFor does not write is
    // gone from the file.
    sections_[sectionOf(dataSet, stage)] = sectionFor(record);
    save();
    return true;
}

std::string Records::replayPath(const std::string& dataSet, int stage) const
{
    if (file_.path().empty())
        return {};
    const std::filesystem::path folder = std::filesystem::path(file_.path()).parent_path() / kReplayFolder;
    // E.g. with records at <folder>/records.ini, stage 0 of "standard" is
    // <folder>/replays/standard-stage1.kbreplay.
    return (folder / (dataSet + "-stage" + std::to_string(stage + 1) + ".kbreplay")).string();
}

void Records::save()
{
    // Without a path the records are kept in memory only.
    if (!file_.path().empty())
        file_.write(sections_);
}

} // namespace kerbloom
