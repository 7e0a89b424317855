// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// `kerbloom --replay FILE --verify`: the replay played headless as fast as it
// goes, on the data set it names (the standard data beside the program, or a
// package found by its content where the game looks for packages).
#include <iosfwd>
#include <string>

namespace kerbloom {

// Says the outcome on `out` and returns 0 when the stage played as recorded;
// otherwise says the first difference, or why the replay cannot be played,
// on `err` and returns 1.
int verifyReplayFile(const std::string& path, const std::string& programDir, std::ostream& out, std::ostream& err);

} // namespace kerbloom
