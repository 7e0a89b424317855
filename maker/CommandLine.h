// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The command line of kerbloom-maker: build, info and extract. Returns the
// exit code: 0 on success, 1 when the work failed, 2 for a usage mistake;
// messages go to err, results to out.
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace maker {

int runCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The package to open in the dialogs when the arguments are just one
// package (as a file manager passes it), not a command of the command line:
// a name ending in ".ZUDA" (either case) or an existing file.
std::optional<std::string> packageToOpen(const std::vector<std::string>& args);

// The --help text.
std::string commandLineHelp();

} // namespace maker
