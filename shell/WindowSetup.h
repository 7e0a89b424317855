// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a program asks of its window: the title, the game area's size, how it
// starts, its menu bar with the accelerators, and the program's own texts the
// shell shows for it. The shell holds no text of any program.
#include <cstdint>
#include <string>
#include <vector>

#include "shell/Menu.h"

namespace tovi::shell {

// How the display device is made.
enum class DeviceKind {
    Automatic, // accelerated where available, software otherwise
    Software,  // always the software renderer (tests, benchmarks)
};

struct WindowSetup {
    std::string title;         // also names the single-instance guard
    std::string desktopId;     // the window's class and app id, as the desktop entry is named
    std::vector<uint8_t> icon; // PNG; none when empty
    int width = 0;             // the game area
    int height = 0;
    bool windowed = true;
    bool keepIme = false;        // without it keys arrive as keys only, never as text
    std::vector<MenuPopup> menu; // no menu bar when empty
    std::vector<Accelerator> accelerators;
    std::string startupText; // shown until the program has started
    std::string pauseText;   // over the dimmed game area while time stands still
    DeviceKind device = DeviceKind::Automatic;
};

} // namespace tovi::shell
