// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A second program for the single-instance test: creates an application
// with the title given and reports what happened, as the game's entry does.
// With "hold" after the title it keeps running until its input ends.
#include <iostream>
#include <limits>
#include <string>

#include "shell/App.h"
#include "shell/MessageBox.h"
#include "support/Error.h"
#include "tests/shell/SmallWindow.h"

int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    tovi::shell::App app;
    try {
        app.create(smallWindow(argv[1]));
    } catch (const tovi::Error& e) {
        tovi::shell::desktopMessage(e.message(), "エラー [Kerbloom]");
        return 0;
    }
    std::cout << "created" << std::endl;
    if (argc > 2 && std::string(argv[2]) == "hold")
        std::cin.ignore(std::numeric_limits<std::streamsize>::max());
    return 0;
}
