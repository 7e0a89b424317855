// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A second program for the single-instance test: creates an application
// with the title given and reports what happened, as the game's entry does.
#include <iostream>

#include "shell/App.h"
#include "shell/MessageBox.h"
#include "support/Error.h"

int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    tovi::dx::App app;
    try {
        app.create(argv[1], 64, 48, true, false, 0, tovi::dx::DeviceKind::Software);
    } catch (const tovi::Error& e) {
        tovi::dx::messageBox(nullptr, e.message(), "エラー [Kerbloom]");
        return 0;
    }
    std::cout << "created" << std::endl;
    return 0;
}
