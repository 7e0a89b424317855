#pragma once
// Points the game's settings and progress into a test's own folder, so that a
// run neither reads nor changes the player's files or another test's.
#include <cstdlib>
#include <string>

namespace kerbloom::test {

inline void usePrivateHome(const std::string& root)
{
    setenv("XDG_CONFIG_HOME", (root + "/config").c_str(), 1);
    setenv("XDG_STATE_HOME", (root + "/state").c_str(), 1);
}

} // namespace kerbloom::test
