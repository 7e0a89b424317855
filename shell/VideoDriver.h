// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Which SDL video driver the caller asked for, and what the windows are
// called on the desktop. The headless drivers draw nowhere: a program uses
// them only when asked to (tests, benchmarks), and then shows nothing on a
// desktop either.
#include <string>

namespace tovi::shell {

// SDL_VIDEODRIVER, or empty when it is not set.
std::string requestedVideoDriver();
// In a Wayland session the game talks to the compositor itself (sharp on a
// scaled screen, decorated through libdecor) and falls back to X11 through
// Xwayland; SDL on its own would take X11 first. SDL_VIDEODRIVER still
// decides when set.
void preferWaylandInItsSessions();
// The variables naming the displays the video drivers tried: what a player
// whose display could not be reached has to check.
std::string displayVariablesTried();
bool isHeadlessDriver(const std::string& driver);
// Docks and task switchers tie a window to its desktop entry by its class
// (X11) or app id (Wayland); SDL takes them from its variables, set here
// before the video starts unless the user set them. Nothing for an empty id.
void nameWindowsFor(const std::string& desktopId);

} // namespace tovi::shell
