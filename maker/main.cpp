// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <iostream>

#include "maker/CommandLine.h"
#include "maker/MakerApp.h"

int main(int argc, char** argv)
{
    // Arguments ask for the command line, unless they name just a package to
    // open in the dialogs; without any the dialogs open empty.
    const std::vector<std::string> args(argv + 1, argv + argc);
    const std::optional<std::string> package = maker::packageToOpen(args);
    if (!args.empty() && !package)
        return maker::runCommandLine(args, std::cout, std::cerr);
    return maker::MakerApp::start(argc, argv, package.value_or(std::string()));
}
