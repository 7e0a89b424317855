// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/saved/Progress.h"

#include <sodium.h>

#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "content/EntryLayout.h"
#include "content/XdgFolder.h"
#include "support/Air.h"
#include "support/Error.h"
#include "support/FileStream.h"

namespace kerbloom {
namespace {

constexpr const char* kFileName = "progress.ini";
constexpr const char* kSection = "furthest_stage";
// A 32-byte digest, written as 64 hex digits after "package-".
constexpr size_t kHashBytes = 32;

// A stored stage is a whole number from 1 up: "12" gives 12, while "0", "-3" or " 12" give
// nullopt.
std::optional<int> stageOf(const std::string& text)
{
    return wholeNumber(text, 1, std::numeric_limits<int>::max());
}

} // namespace

Progress::Progress(std::string path) : file_(std::move(path))
{
    sections_ = file_.read();
    // Only entries that read as stages enter furthest_; all of sections_ is kept, so save() can
    // write the others back.
    for (const auto& [key, value] : sections_[kSection]) {
        if (const std::optional<int> stage = stageOf(value))
            furthest_[key] = *stage;
    }
}

std::string Progress::defaultPath()
{
    const std::string folder = content::stateFolder();
    // An empty path makes save() write nothing.
    return folder.empty() ? folder : folder + "/" + kFileName;
}

std::string Progress::packageKey(const std::string& packagePath)
{
    // The data set's entries as read, not the file's bytes: a rebuild of the
    // same content (new scramble bytes, a new password salt) keeps its key.
    crypto_generichash_state state;
    crypto_generichash_init(&state, nullptr, 0, kHashBytes);
    try {
        const tovi::Air package(std::make_unique<tovi::FileReadStream>(packagePath));
        // Each entry is hashed after its size, 8 bytes in memory order, so moving bytes from one
        // entry into the next changes the hash.
        for (uint32_t i = content::kAddOnBaseIndex; i < package.count(); ++i) {
            const std::vector<uint8_t> entry = package.read(i, true);
            const uint64_t size = entry.size();
            crypto_generichash_update(&state, reinterpret_cast<const unsigned char*>(&size), sizeof size);
            crypto_generichash_update(&state, entry.data(), size);
        }
    } catch (const tovi::Error&) {
        // A tovi::Error while opening or reading the package makes the key empty.
        return {};
    }
    unsigned char hash[kHashBytes];
    crypto_generichash_final(&state, hash, sizeof hash);
    char hex[2 * kHashBytes + 1];
    // The output buffer takes two hex digits per byte plus the terminating NUL.
    sodium_bin2hex(hex, sizeof hex, hash, sizeof hash);
    return std::string("package-") + hex;
}

int Progress::furthest(const std::string& dataSet) const
{
    const auto found = furthest_.find(dataSet);
    return found == furthest_.end() ? 0 : found->second;
}

void Progress::reach(const std::string& dataSet, int stage)
{
    // E.g. with furthest 3, reach(…, 3) returns at once and reach(…, 4) records 4 and saves; an
    // empty data set name is never stored.
    if (dataSet.empty() || stage <= furthest(dataSet))
        return;
    furthest_[dataSet] = stage;
    save();
}

void Progress::forget(const std::string& dataSet)
{
    // Only a data set that was stored leads to a save.
    if (furthest_.erase(dataSet) > 0)
        save();
}

void Progress::save()
{
    if (file_.path().empty())
        return;
    // Entries this version could not read stay as they were.
    IniSection& section = sections_[kSection];
    // Every readable entry is removed first so that a data set dropped by forget() also leaves the
    // file; unreadable ones survive this loop.
    for (auto it = section.begin(); it != section.end();)
        it = stageOf(it->second) ? section.erase(it) : std::next(it);
    for (const auto& [key, stage] : furthest_)
        section[key] = std::to_string(stage);
    // The result is not checked; IniFile reports a failed or refused write on stderr itself.
    file_.write(sections_);
}

} // namespace kerbloom
