// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A message cut into pages exactly as the game's message window will show it:
// stored as the package stores it (CP932, CR LF) and paged by the game's own
// paging code.
#include <string>
#include <vector>

namespace maker {

// The pages in UTF-8 with '\n' line breaks; Error naming the message when a
// character CP932 cannot hold is in it.
std::vector<std::string> messagePages(const std::string& message);

} // namespace maker
