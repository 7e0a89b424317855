// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// "バージョン情報": the version and licence, and where the game keeps what
// it remembers about the player.
#include <string>

namespace kerbloom {

inline constexpr const char* kAboutCaption = "バージョン情報 [Kerbloom]";

std::string aboutText();

} // namespace kerbloom
