// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/gameplay/PlayFixture.h"

#include "game/play/enemies/EnemyTask.h"
#include "shell/VirtualKey.h"
#include "support/Random.h"

namespace kerbloom::test {

// The first call starts a game with two simple stages; later calls go back to the title through
// nextScene and one frame, then walk to Play again. testPlay is set before the walk.
void PlayFixture::enterPlay(bool testPlay)
{
    // A second play in one test starts a new game from the title.
    if (started_) {
        game.taskList.nextScene = Task::Title;
        frame(1);
    } else {
        startGame({"credit", {simpleStage(0), simpleStage(1)}});
        started_ = true;
    }
    game.testPlay = testPlay;
    walkTo(Task::Play);
    game.enemyTask.enemies.clear();
    // Nobody comes in unless a test asks for it.
    game.enemyTask.visitorTimer = -1000000;
    game.enemyTask.personTimer = -1000000;
    sound.clear();
    // Seeding last makes a test's rolls independent of how many the walk to Play used.
    seed(1);
}

void PlayFixture::seed(uint32_t value)
{
    tovi::Random::global().seed(value, [] { return 12345; });
}

void PlayFixture::press(int virtualKey, bool shift, bool ctrl)
{
    tovi::shell::KeyModifiers modifiers;
    modifiers.shift = shift;
    modifiers.ctrl = ctrl;
    game.key(virtualKey, modifiers);
}

void PlayFixture::run(int total, int step)
{
    // The last frame takes what is left: run(25) gives frames of 10, 10 and 5, and run(99, 33)
    // three frames of 33.
    for (int passed = 0; passed < total; passed += step)
        frame(std::min(step, total - passed));
}

int PlayFixture::alpha(int column, int row)
{
    tovi::shell::LockedRect locked;
    EXPECT_TRUE(game.coverGrid.lockable().lock(nullptr, locked));
    // Pixels are four bytes each and rows lie pitch bytes apart; byte 3 of a pixel is read as the
    // cell's alpha.
    const int value = locked.bits[row * locked.pitch + column * 4 + 3];
    game.coverGrid.lockable().unlock();
    return value;
}

void PlayFixture::setAlpha(int column, int row, int value)
{
    tovi::shell::LockedRect locked;
    EXPECT_TRUE(game.coverGrid.lockable().lock(nullptr, locked));
    locked.bits[row * locked.pitch + column * 4 + 3] = static_cast<uint8_t>(value);
    game.coverGrid.lockable().unlock();
}

int PlayFixture::standingCellsOf(int key)
{
    const CellBlock block = blockOf(key);
    int standing = 0;
    // A cell counts as standing at alpha 128 or more, so 127, one halving of 255, counts as gone.
    for (int r = block.row; r < block.row + 4; ++r)
        for (int c = block.column; c < block.column + 4; ++c)
            standing += alpha(c, r) >= 128;
    return standing;
}

} // namespace kerbloom::test
