// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The maker's application: makes the working folder, runs the main dialog
// until the user closes it and removes the folder again.
#include <string>

#include <QApplication>

namespace maker {

class MakerApp : public QApplication {
public:
    MakerApp(int& argc, char** argv);

    // The program without arguments, or with a package to reopen: the
    // dialogs when there is a screen to show them on, else a pointer to the
    // command line on stderr and 1.
    static int start(int& argc, char** argv, const std::string& package = {});

    // The program's exit code: 0 after the dialog closed, 1 when the working
    // folder could not be made.
    int run(const std::string& package = {}) { return runMainDialog(package); }

    // run's work, apart from the application object so that tests can drive
    // it within theirs. A package given is reopened as soon as the main
    // dialog shows, password dialog first, as the menu command does.
    static int runMainDialog(const std::string& package = {});
};

} // namespace maker
