#pragma once
// The game's folders under the XDG base directories.
#include <string>

namespace kerbloom {

// $<variable>/kerbloom when the variable holds an absolute path, else
// $HOME/<homeFallback>/kerbloom; empty when neither is usable.
std::string xdgFolder(const char* variable, const char* homeFallback);

std::string configFolder(); // XDG_CONFIG_HOME, ~/.config
std::string stateFolder();  // XDG_STATE_HOME, ~/.local/state
std::string dataFolder();   // XDG_DATA_HOME, ~/.local/share

} // namespace kerbloom
