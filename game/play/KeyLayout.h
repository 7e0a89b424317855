// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The 38 shot keys laid over the play field in four staggered rows, as on the
// keyboard under the player's hands: 1 to 0, Q to P, A to L, Z to M with comma
// and period.
#include <array>

namespace kerbloom {

inline constexpr int kKeyCount = 38;
// A key's square on the field: it covers 4 x 4 cover cells.
inline constexpr int kKeySize = 56;

// Virtual-key codes of the keys, by key index.
extern const std::array<int, kKeyCount> keyCodes;
// Where each key sits on the field (screen pixels).
extern const std::array<int, kKeyCount> keyX;
extern const std::array<int, kKeyCount> keyY;

// The key index of a virtual-key code, or -1 for a code that is no shot key.
int keyIndexOf(int virtualKey);

} // namespace kerbloom
