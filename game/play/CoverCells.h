// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The cover cells under the keys: each key owns a 4 x 4 block of the 46 x 20
// grid, centred on it. A cell stands while its alpha is 128 or more; wearing
// halves the alpha, restoring makes it opaque again. cellsLeft follows every
// cell that falls or stands again, and the stage is won when it reaches 0.

#include <array>

#include "game/play/KeyLayout.h"

namespace kerbloom {

class Game;

struct CellBlock {
    int column = 0; // leftmost cell
    int row = 0;    // top cell
};

CellBlock blockOf(int key);

// Wears one random cell of the key's block.
void clearCell(Game& game, int key);
// Wears every cell of the key's block once.
void clearBlock(Game& game, int key);
// Makes every cell of the key's block stand again.
void restoreBlock(Game& game, int key);

// For each key, whether the four middle cells of its block all stand: nothing
// of the picture shows under the key's centre.
std::array<bool, kKeyCount> centresCovered(Game& game);

} // namespace kerbloom
