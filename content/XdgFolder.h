// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The programs' folders under the XDG base directories.
#include <string>

namespace content {

// $<variable>/kerbloom when the variable holds an absolute path, else
// $HOME/<homeFallback>/kerbloom; empty when neither is usable.
std::string xdgFolder(const char* variable, const char* homeFallback);

std::string configFolder(); // XDG_CONFIG_HOME, ~/.config
std::string stateFolder();  // XDG_STATE_HOME, ~/.local/state
// XDG_DATA_HOME, ~/.local/share: where a user's add-on packages live (the
// game lists them there, the maker proposes to save there).
std::string dataFolder();

} // namespace content
