// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The small window, without a menu, that the single-instance tests open in
// the test and in the copy it starts.
#include <string>

#include "shell/WindowSetup.h"

inline tovi::shell::WindowSetup smallWindow(std::string title)
{
    tovi::shell::WindowSetup setup;
    setup.title = std::move(title);
    setup.width = 64;
    setup.height = 48;
    setup.device = tovi::shell::DeviceKind::Software;
    return setup;
}
