// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The game's message window as the maker previews it: where a page's text
// starts on the 640 x 480 screen, and the font it is drawn in (the character
// cell's height in pixels and the project's fixed-pitch Japanese face).
#include "content/Fonts.h"

namespace content {

inline constexpr int kMessageTextX = 42;
inline constexpr int kMessageTextY = 302;
inline constexpr int kMessageFontHeight = 34;
inline constexpr const char* kMessageFace = kFixedPitchFace;

} // namespace content
