// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a replay keeps of the Game: the course of a stage, and the values a
// stage starts from.
#include "game/replay/Replay.h"

namespace kerbloom {

class Game;

StageState stageStateOf(Game& game);
// Taken just before the Play scene is delivered.
StageStart stageStartOf(const Game& game);

} // namespace kerbloom
