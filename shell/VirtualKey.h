// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Keys are numbered with the customary virtual-key codes: letters and digits
// are their upper-case character codes, the rest as below.
#include <string>

namespace tovi::shell {

namespace vk {
inline constexpr int Back = 8;
inline constexpr int Tab = 9;
inline constexpr int Return = 13;
inline constexpr int Shift = 16;
inline constexpr int Control = 17;
inline constexpr int Alt = 18;
inline constexpr int Pause = 19;
inline constexpr int Escape = 27;
inline constexpr int Space = 32;
inline constexpr int PageUp = 33;
inline constexpr int PageDown = 34;
inline constexpr int End = 35;
inline constexpr int Home = 36;
inline constexpr int Left = 37;
inline constexpr int Up = 38;
inline constexpr int Right = 39;
inline constexpr int Down = 40;
inline constexpr int Delete = 46;
inline constexpr int F1 = 112;
inline constexpr int F10 = 121;
inline constexpr int F12 = 123;
inline constexpr int Comma = 188;
inline constexpr int Period = 190;
} // namespace vk

// The virtual-key code of an SDL key code (SDL_Keycode), 0 when it has none.
int virtualKeyFromSdl(int sdlKeycode);

// The virtual-key code of a key event. Digits, letters, comma and period go
// by where the key is (the US layout's key at that scancode), so that the
// game's field of shot keys lies under the player's hands on AZERTY or JIS
// as on QWERTY; a key elsewhere that types one of those characters gives 0.
// Other keys go by their key code; an unknown scancode (0) leaves the key
// code to decide.
int virtualKeyFromSdl(int sdlKeycode, int sdlScancode);

// What the player's keyboard layout prints on the digit, letter, comma or
// period key at the US layout's place of `virtualKey` ("A" for A on QWERTY,
// "Q" for A on AZERTY), as UTF-8; the US character when the layout names
// nothing there.
std::string keyLabel(int virtualKey);

} // namespace tovi::shell
