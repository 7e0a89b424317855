// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// An INI file of the game's own (settings, progress): flat "key=value" lines
// in [sections], read whole and written whole and atomically. Keys are data:
// a dot or any other byte in a key means nothing to the reader.
//
// Whatever is on the disk, the game goes on with what it can use and never
// makes things worse by saving:
// - a damaged line is skipped and the rest kept; one line on stderr names the
//   first damaged line and how many there were;
// - a file that is there but cannot be read (a FIFO, a device, a folder, one
//   larger than kLargestFile, one the user may not read) counts as empty, is
//   reported with one line, and is never replaced: saves go nowhere until the
//   user fixes or removes it;
// - a file the user made read-only is read but never replaced;
// - a save keeps the file's mode, and a file reached through a link is
//   replaced where it lies, keeping the link.
#include <optional>
#include <string>

#include "game/saved/IniText.h"

namespace kerbloom {

class IniFile {
public:
    // Far above anything the game writes; a larger file is not ours.
    static constexpr size_t kLargestFile = size_t{1} << 20;

    explicit IniFile(std::string path) : path_(std::move(path)) {}

    const std::string& path() const { return path_; }
    // Empty when the path is empty or the file is missing or unreadable.
    IniSections read();
    // Replaces the file; false when that failed or was refused, said once on
    // stderr. An entry that would not read back the same (a line break in it,
    // a key that looks like a comment or a section) is left out and said.
    bool write(const IniSections& sections);

private:
    void say(const std::string& line);
    bool refused();

    std::string path_;
    // Why the file must be left as it is, when it must.
    std::optional<std::string> refusal_;
    bool refusalSaid_ = false;
};

} // namespace kerbloom
