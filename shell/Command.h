// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a menu item or an accelerator asks the program to do. The values are
// the items' identifiers, which the menus and the tests name.
namespace tovi::shell {

enum class Command : int {
    Start = 40001,
    Exit = 40002,
    ScreenMode = 40003,
    ChangeData = 40004,
    Records = 40005,
    WindowSize1 = 40011, // up to WindowSize1 + kWindowSizeCount - 1
    Continue = 40101,
    MusicVolume = 40110,  // + step 0 … kVolumeSteps
    EffectVolume = 40120, // + step 0 … kVolumeSteps
    KeyHints = 40130,
    HowToPlay = 40201,
    About = 40202,
};

} // namespace tovi::shell
