// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Which SDL video driver the caller asked for. The headless drivers draw
// nowhere: a program uses them only when asked to (tests, benchmarks), and
// then shows nothing on a desktop either.
#include <string>

namespace tovi::shell {

// SDL_VIDEODRIVER, or empty when it is not set.
std::string requestedVideoDriver();
bool isHeadlessDriver(const std::string& driver);

} // namespace tovi::shell
