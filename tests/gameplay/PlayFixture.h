// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A game on the recording device brought to Play, with the field emptied and
// the generator seeded, so that each test sets up exactly what it shows.
#include <memory>

#include "../game/GameFixture.h"
#include "game/play/CoverCells.h"
#include "game/play/KeyLayout.h"

namespace kerbloom::test {

class PlayFixture : public GameFixture {
protected:
    static constexpr int kQ = 10;      // key index of Q
    static constexpr int kOne = 0;     // key index of 1
    static constexpr int kP = 19;      // key index of P
    static constexpr int kPeriod = 37; // key index of the period key

    void SetUp() override;

    // Brings a fresh game to Play; the enemies of the stage are removed.
    void enterPlay(bool testPlay = false);
    void seed(uint32_t value);
    // Presses a key with the modifiers as given.
    void press(int virtualKey, bool shift = false, bool ctrl = false);
    // Runs updates of `step` ms until `total` ms have passed.
    void run(int total, int step = 10);

    template <typename T, typename... Args>
    T& add(Args&&... args)
    {
        auto enemy = std::make_unique<T>(game, std::forward<Args>(args)...);
        T& ref = *enemy;
        game.enemyTask.addEnemy(std::move(enemy));
        return ref;
    }

    int alpha(int column, int row);
    void setAlpha(int column, int row, int value);
    int standingCellsOf(int key);

    static bool shiftHeld;
    static bool ctrlHeld;

private:
    bool started_ = false;
};

} // namespace kerbloom::test
