// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The game's screen: the game area at its own size, the size of every stage
// and title picture, the field everything is laid out on.
namespace content {

inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 480;

} // namespace content
