// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Message boxes. With an application whose window exists, the box is drawn
// in that window by the shell (caption, text with line breaks, buttons;
// keyboard and mouse) and runs a nested loop with the clock paused. Without
// one, the shell draws it in a window of its own on the desktop (the system's
// simple box where that fails). Every text also goes to stderr, so that it is
// seen even where no box can be shown (no display, a headless run).
#include <string>

namespace tovi::dx {

class App;

enum class MessageBoxButtons { Ok, OkCancel, YesNo };

// What the user chose.
inline constexpr int kIdOk = 1;
inline constexpr int kIdCancel = 2;
inline constexpr int kIdYes = 6;
inline constexpr int kIdNo = 7;

int messageBox(App* owner, const std::string& text, const std::string& caption,
               MessageBoxButtons buttons = MessageBoxButtons::Ok);

} // namespace tovi::dx
