// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The small window, without a menu, that the single-instance tests open in
// the test and in the copy it starts.
#include <string>

#include "shell/WindowSpec.h"

inline tovi::shell::WindowSpec smallWindow(std::string title)
{
    tovi::shell::WindowSpec spec;
    spec.title = std::move(title);
    spec.width = 64;
    spec.height = 48;
    spec.device = tovi::shell::DeviceKind::Software;
    return spec;
}
