// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A key as the shell hands it on: where it is, what it means, and the
// modifiers as they were at this very key, so that Shift released right
// after Q still makes Shift+Q.
#include <cstdint>

namespace tovi::shell {

struct KeyModifiers {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;

    // Either side of each modifier from SDL's modifier bits (SDL_Keymod).
    static KeyModifiers fromSdl(uint16_t sdlModifiers);
    bool operator==(const KeyModifiers&) const = default;
};

struct KeyEvent {
    int scancode = 0; // SDL_Scancode: where the key is
    int key = 0;      // virtual-key code (see VirtualKey.h)
    KeyModifiers modifiers;
    bool down = true;
    bool repeat = false; // down again without going up: an auto-repeat

    // A key going down, as tests and dialogs make them.
    static KeyEvent press(int key, bool repeat = false, KeyModifiers modifiers = {})
    {
        return {0, key, modifiers, true, repeat};
    }
};

} // namespace tovi::shell
