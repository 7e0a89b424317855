// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A message box in a window of its own on the desktop, drawn by the shell
// with its Japanese face, for messages that have no game window to appear in
// (a failed start). The system's own box needs X core fonts that many
// desktops lack, and none of them has the Japanese glyphs.
#include <optional>
#include <string>

#include "shell/MessageBox.h"

namespace tovi::shell {

// The button chosen, or nullopt when no window can be shown (no display, or
// a headless video driver).
std::optional<int> desktopMessageBox(const std::string& text, const std::string& caption, MessageBoxButtons buttons);

} // namespace tovi::shell
