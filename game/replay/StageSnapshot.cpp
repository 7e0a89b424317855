// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/replay/StageSnapshot.h"

#include "game/scenes/Game.h"
#include "support/Error.h"

namespace kerbloom {
namespace {

// Any cell worn or restored differently changes it; 15 bits keep it short.
int coverDigest(CoverGrid& grid)
{
    // Locks the whole grid, one four-byte texel per cell, and reads the fourth byte of each.
    tovi::shell::LockableTexture& texture = grid.lockable();
    const tovi::shell::Rect cells{0, 0, CoverGrid::kColumns, CoverGrid::kRows};
    tovi::shell::LockedRect locked;
    if (!texture.lock(&cells, locked))
        throw tovi::shell::Exception("テクスチャのロックに失敗");
    // The start value and the multiplier are fixed, so the same cover gives the same digest on
    // every run.
    uint32_t hash = 2166136261u;
    // Rows are stepped by the locked pitch, which may be wider than four bytes per column.
    for (int row = 0; row < CoverGrid::kRows; ++row) {
        for (int column = 0; column < CoverGrid::kColumns; ++column)
            hash = (hash ^ locked.bits[row * locked.pitch + column * 4 + 3]) * 16777619u;
    }
    texture.unlock();
    // Folds the high bits down before keeping 15 of them, so the digest lies in 0..32767.
    return static_cast<int>((hash ^ hash >> 15 ^ hash >> 30) & 0x7FFF);
}

} // namespace

// Takes a non-const Game because reading the cover locks its texture.
StageState stageStateOf(Game& game)
{
    const StageProgress& data = game.stageProgress;
    return {data.cellsLeft,
            data.life,
            data.rainStock,
            data.healthStock,
            data.timeStock,
            static_cast<int>(game.enemyTask.enemies.size()),
            coverDigest(game.coverGrid)};
}

StageStart stageStartOf(const Game& game)
{
    const StageProgress& data = game.stageProgress;
    const EnemyTask& enemies = game.enemyTask;
    // The generator's state is taken as it stands, and ReplayPlayer::setUp restores it at the same
    // point.
    return {data.stageIndex,     data.rainStock,      data.healthStock,     data.timeStock,
            enemies.personCount, enemies.personTimer, enemies.visitorTimer, tovi::Random::global().state()};
}

} // namespace kerbloom
