// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The game program's entry: command line, application, error box, exit code.
#include <optional>
#include <string>
#include <vector>

namespace kerbloom {

// The test-play password: everything after a leading "@" of the command line
// (the arguments joined by single spaces), or none.
std::optional<std::string> testPlayPasswordOf(const std::vector<std::string>& arguments);

// The directory of the running program file.
std::string programDirectory(const char* argv0);

int runGame(int argc, char** argv);

} // namespace kerbloom
