// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the window tells the application, one message at a time, through
// App::windowProc.
#include <cstdint>

namespace tovi::dx {

enum class MessageType {
    Destroy,       // the window is gone; the base posts the quit message
    Close,         // the user or the program asked to close the window
    Size,          // minimised, restored or maximised
    Activate,      // the window gained or lost the input focus
    Paint,         // the window needs its picture again
    KeyDown,       // `key` went down; `repeat` is set for auto-repeats
    KeyUp,         // `key` went up
    Command,       // a menu item or accelerator `command`
    EnterMenuLoop, // a menu opened
    ExitMenuLoop,  // the menu closed
};

enum class SizeType : int { Restored = 0, Minimized = 1, Maximized = 2 };

struct WindowMessage {
    MessageType type = MessageType::Paint;
    int key = 0;         // KeyDown, KeyUp: virtual-key code (see VirtualKey.h)
    bool repeat = false; // KeyDown: the key was already down
    int command = 0;     // Command: the item's identifier
    bool active = false; // Activate
    SizeType size = SizeType::Restored;
};

// Result of a handled message, as the window system expects it.
using MessageResult = intptr_t;

} // namespace tovi::dx
