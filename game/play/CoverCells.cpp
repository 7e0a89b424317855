// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/play/CoverCells.h"

#include <cstdint>

#include "content/SoundSlot.h"
#include "game/play/CoverGrid.h"
#include "game/play/KeyLayout.h"
#include "game/play/Roll.h"
#include "game/scenes/Game.h"
#include "support/Error.h"

namespace kerbloom {
namespace {

constexpr int kBlockSize = 4;
// A cell stands from this alpha up: one wear takes 255 to 127, so a single hit fells a fresh cell,
// and a fallen cell stays fallen until it is restored.
constexpr uint8_t kStanding = 128;

// The cells locked for the length of one operation.
class LockedCells {
public:
    // Locks only the 46 x 20 cell area of the 64 x 32 texture, and throws when locking fails, so
    // no operation writes through an unlocked rect.
    explicit LockedCells(CoverGrid& grid) : texture_(grid.lockable())
    {
        const tovi::shell::Rect cells{0, 0, CoverGrid::kColumns, CoverGrid::kRows};
        if (!texture_.lock(&cells, locked_))
            throw tovi::shell::Exception("テクスチャのロックに失敗");
    }
    // The texture is unlocked when the scope ends, also when an exception leaves it after the lock
    // succeeded.
    ~LockedCells() { texture_.unlock(); }
    LockedCells(const LockedCells&) = delete;
    LockedCells& operator=(const LockedCells&) = delete;

    // Four bytes per texel, with alpha at byte 3; pitch is the row stride in bytes, so rows are
    // reached through it and not through the width.
    uint8_t& alpha(int column, int row) { return locked_.bits[row * locked_.pitch + column * 4 + 3]; }

private:
    tovi::shell::LockableTexture& texture_;
    tovi::shell::LockedRect locked_;
};

// cellsLeft drops only when a cell crosses from standing to fallen: 200 to 100 lowers the count,
// while 100 to 50 halves the alpha and leaves the count alone.
void wear(uint8_t& alpha, int& cellsLeft)
{
    if (alpha >= kStanding)
        --cellsLeft;
    alpha = static_cast<uint8_t>(alpha / 2);
}

// At 0 or below it sets cellsLeft to exactly 0, stops the stage music and asks the task list for
// the Cleared scene.
void checkCleared(Game& game)
{
    int& cellsLeft = game.stageProgress.cellsLeft;
    if (cellsLeft > 0)
        return;
    cellsLeft = 0;
    game.sound().stopSound(content::stageMusic);
    game.taskList.nextScene = Task::Cleared;
}

} // namespace

CellBlock blockOf(int key)
{
    constexpr int half = kKeySize / 2;
    // The block's top-left cell lies half a key up and left of the key's centre, counted in whole
    // cells by integer division.
    return {(keyX[key] - half) / CoverGrid::kCellSize, (keyY[key] - half) / CoverGrid::kCellSize};
}

void clearCell(Game& game, int key)
{
    const CellBlock block = blockOf(key);
    const int column = block.column + roll(kBlockSize);
    const int row = block.row + roll(kBlockSize);
    {
        LockedCells cells(game.coverGrid);
        wear(cells.alpha(column, row), game.stageProgress.cellsLeft);
    }
    checkCleared(game);
}

void clearBlock(Game& game, int key)
{
    const CellBlock block = blockOf(key);
    {
        LockedCells cells(game.coverGrid);
        for (int row = block.row; row < block.row + kBlockSize; ++row)
            for (int column = block.column; column < block.column + kBlockSize; ++column)
                wear(cells.alpha(column, row), game.stageProgress.cellsLeft);
    }
    checkCleared(game);
}

std::array<bool, kKeyCount> centresCovered(Game& game)
{
    // kMiddle is 1, so the cells checked are offsets 1 and 2 of the block in each direction, its
    // middle 2 x 2.
    constexpr int kMiddle = kBlockSize / 2 - 1;
    std::array<bool, kKeyCount> covered{};
    LockedCells cells(game.coverGrid);
    for (int key = 0; key < kKeyCount; ++key) {
        const CellBlock block = blockOf(key);
        bool standing = true;
        for (int row = 0; row < 2; ++row)
            for (int column = 0; column < 2; ++column)
                standing =
                    standing && cells.alpha(block.column + kMiddle + column, block.row + kMiddle + row) >= kStanding;
        covered[key] = standing;
    }
    return covered;
}

// Unlike the two wear functions this never calls checkCleared, because it can only raise
// cellsLeft.
void restoreBlock(Game& game, int key)
{
    const CellBlock block = blockOf(key);
    LockedCells cells(game.coverGrid);
    for (int row = block.row; row < block.row + kBlockSize; ++row) {
        for (int column = block.column; column < block.column + kBlockSize; ++column) {
            uint8_t& alpha = cells.alpha(column, row);
            // Only fallen cells count back, so restoring a block that still stands leaves
            // cellsLeft unchanged.
            if (alpha < kStanding)
                ++game.stageProgress.cellsLeft;
            alpha = 255;
        }
    }
}

} // namespace kerbloom
