#pragma once
// Where a user's add-on packages live: the game lists them there and the
// maker proposes to save there.
#include <string>

namespace content {

// $XDG_DATA_HOME/kerbloom, else ~/.local/share/kerbloom; empty when neither an
// absolute XDG_DATA_HOME nor HOME is set.
std::string userPackageFolder();

} // namespace content
