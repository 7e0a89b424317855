// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Points the game's settings, progress and single-instance lock into a test's
// own folder, so that a run neither reads nor changes the player's files or
// another test's, and no other run of the same test on this machine (another
// checkout's) stops it as a second copy.
#include <cstdlib>
#include <string>

namespace kerbloom::test {

inline void usePrivateHome(const std::string& root)
{
    setenv("XDG_CONFIG_HOME", (root + "/config").c_str(), 1);
    setenv("XDG_STATE_HOME", (root + "/state").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", root.c_str(), 1);
}

} // namespace kerbloom::test
