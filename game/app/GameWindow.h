// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The game's window as the shell makes it: the 640 x 480 game area, the
// game's menus with Alt+Enter for the screen mode, and its start-up and
// pause texts.
#include <string>

#include "shell/WindowSetup.h"

namespace kerbloom {

tovi::shell::WindowSetup gameWindow(std::string title,
                                    tovi::shell::DeviceKind device = tovi::shell::DeviceKind::Automatic);

} // namespace kerbloom
