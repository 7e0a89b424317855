// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Message boxes. Over a game window the box is a dialog on the
// application's stack: the call returns at once, the loop draws the box
// (caption, text with line breaks, buttons; keyboard and mouse) with game
// time standing still, and the answer goes to a continuation. Without a
// game window, the shell draws the box in a window of its own on the desktop
// (the system's simple box where that fails) and waits for it. Every text
// also goes to stderr, so that it is seen even where no box can be shown
// (no display, a headless run).
#include <functional>
#include <string>

namespace tovi::shell {

class App;

enum class MessageBoxButtons { Ok, OkCancel, YesNo };

// What the user chose; the values are the buttons' customary identifiers.
enum class Answer : int { Ok = 1, Cancel = 2, Yes = 6, No = 7 };

using Answered = std::function<void(Answer)>;

// Over the owner's window; `answered` runs once the box is closed. An owner
// without a window yet shows the box on the desktop, answered before return.
void showMessageBox(App& owner, const std::string& text, const std::string& caption,
                    MessageBoxButtons buttons = MessageBoxButtons::Ok, Answered answered = {});

// On the desktop, for a program without a game window; waits for the answer.
Answer desktopMessage(const std::string& text, const std::string& caption,
                      MessageBoxButtons buttons = MessageBoxButtons::Ok);

} // namespace tovi::shell
