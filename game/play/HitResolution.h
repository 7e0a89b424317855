// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where a shot lands and what it does, and the life and stock counters the
// gameplay changes.

namespace kerbloom {

class Bullet;
class Game;

// Tests the enemies front to back (items, birds, nurses, walkers) at the key's
// position: the first one hit takes the bullet's reaction for its kind and
// absorbs the shot; with nobody hit, the bullet's miss runs. Whether anyone
// was hit.
bool resolveHit(Game& game, int key, Bullet& bullet);

// During play only: takes life away; at 0 all sound stops and the stage is lost.
void drainLife(Game& game, int amount);

// A collected item's shot, unless that stock already holds 12.
void addStock(Game& game, int kind);

} // namespace kerbloom
