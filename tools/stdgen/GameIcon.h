// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The game's application icon, drawn from the game's own art: the first
// stage's picture half uncovered under the white cover cells, with a shot
// bursting on the edge of the cover.
#include <cstdint>
#include <string>
#include <vector>

namespace stdgen {

// A square PNG of the icon, painted at this size rather than scaled down.
std::vector<uint8_t> gameIconPng(const std::vector<uint8_t>& picturePng, int size);

// Writes DIR/<size>.png for each size.
void writeGameIcons(const std::string& directory, const std::vector<int>& sizes);

} // namespace stdgen
