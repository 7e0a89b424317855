// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The standard archive this build made, for the tests that play on it; their
// targets name its folder (KERBLOOM_ARCHIVE_DIR). A test finds it missing
// where the archive was not generated, and is then skipped.
#include <filesystem>
#include <string>

#include "content/EntryLayout.h"

namespace kerbloom::test {

inline std::string builtStandardArchive()
{
    return std::string(KERBLOOM_ARCHIVE_DIR) + "/" + content::kStandardArchiveName;
}

// Copies it into a program folder of the test's own, where the game looks
// beside itself; false, copying nothing, where the build has not made it.
inline bool copyBuiltStandardArchive(const std::string& programDir)
{
    if (!std::filesystem::exists(builtStandardArchive()))
        return false;
    std::filesystem::copy_file(builtStandardArchive(), programDir + "/" + content::kStandardArchiveName);
    return true;
}

} // namespace kerbloom::test
