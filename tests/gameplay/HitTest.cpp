// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Where shots land: the reactions of each kind, the cover cells, life, the
// stocks and the two ends of a stage.
#include "tests/gameplay/PlayFixture.h"

#include <algorithm>

#include "game/play/HitResolution.h"
#include "game/play/enemies/BirdEnemy.h"
#include "game/play/enemies/EnemyTask.h"
#include "game/play/enemies/FallingItem.h"
#include "game/play/enemies/NurseEnemy.h"
#include "game/play/enemies/ThrownItem.h"
#include "game/play/enemies/Walker.h"
#include "support/Random.h"

namespace kerbloom::test {
namespace {

using Call = tovi::shell::SoundRecorder::Call;
using Event = tovi::shell::SoundRecorder::Event;

// Helpers here put enemies on a key's coordinates from keyX and keyY, so a shot at that key finds
// them where the shot lands.
class Hits : public PlayFixture {
protected:
    // A standing walker placed on a key.
    Walker& walkerAt(int key, bool walking = false)
    {
        Walker& walker = add<Walker>(Walker::Arrival::PlayStart);
        // It stays put for the test, walking or standing.
        walker.x.set(static_cast<float>(keyX[key]), static_cast<float>(keyX[key]), 1000000);
        walker.y.set(static_cast<float>(keyY[key]), static_cast<float>(keyY[key]), 1000000);
        // walking is kept as 1 or 0, which is why tests compare it with integers; the wait is far
        // beyond any test's run time.
        walker.walking = walking ? 1 : 0;
        walker.wait = 1000000;
        return walker;
    }

    FallingItem& itemAt(int key)
    {
        return add<FallingItem>(static_cast<float>(keyX[key]), static_cast<float>(keyY[key]));
    }

    BirdEnemy& birdAt(int key)
    {
        BirdEnemy& bird = add<BirdEnemy>();
        bird.x.current = static_cast<float>(keyX[key]);
        bird.y = static_cast<float>(keyY[key]);
        // Zero amplitude around a baseY equal to the key's y, with both ends of x on the key's x,
        // keep the bird over the key.
        bird.amplitude = 0;
        bird.baseY = bird.y;
        bird.x.set(bird.x.current, bird.x.current, 1000000);
        return bird;
    }

    // Lands a shot of the key now, without the enemies moving first.
    void land(int code, bool shift = false)
    {
        // Only the bullet task is updated, and 1000 ms is longer than a normal (100 ms) or health
        // (200 ms) flight, so the shot lands in this single update while enemies get no update of
        // their own; anything the hit creates stays where it was made.
        press(code, shift);
        game.bulletTask.update(1000);
    }
};

TEST_F(Hits, RainOnAnUntouchedKeyCountsSixteenCellsAndASecondNone)
{
    enterPlay();
    const int before = game.stageProgress.cellsLeft;
    // Key 1's block covers columns 2 to 5 and rows 2 to 5. The first rain takes each alpha from
    // 255 to 127, below the 128 at which standingCellsOf stops counting a cell, so all sixteen go;
    // the second takes 127 to 63, and cells already counted are not taken again.
    press('1', false, true);
    run(1000);
    EXPECT_EQ(game.stageProgress.cellsLeft, before - 16);
    EXPECT_EQ(alpha(2, 2), 127);
    press('1', false, true);
    run(1000);
    EXPECT_EQ(game.stageProgress.cellsLeft, before - 16);
    EXPECT_EQ(alpha(5, 5), 63);
}

TEST_F(Hits, MissedHealthShotRestoresTheWornCells)
{
    enterPlay();
    const int before = game.stageProgress.cellsLeft;
    // The loop sets (40,6) to 0 and (41,6), (42,6), (43,6), (40,7) to 127: five cells of P's block
    // below 128, matched by taking five from cellsLeft by hand.
    for (int i = 0; i < 5; ++i)
        setAlpha(40 + i % 4, 6 + i / 4, i == 0 ? 0 : 127);
    setAlpha(43, 9, 200); // worn a little but still standing
    game.stageProgress.cellsLeft = before - 5;
    // No enemy is on P, so the health shot misses and restores the whole block: each cell goes
    // back to 255, the one at 200 that still stood included, and the count returns to its value
    // before.
    land('P', true);
    EXPECT_EQ(game.stageProgress.cellsLeft, before);
    EXPECT_EQ(alpha(40, 6), 255);
    EXPECT_EQ(alpha(43, 9), 255);
    ASSERT_EQ(game.hitMarkTask.marks.size(), 1u);
    EXPECT_EQ(game.hitMarkTask.marks[0].record, &game.sprites[restoreMark]);
}

TEST_F(Hits, ClearedCellsHalveUntilNothingIsLeft)
{
    enterPlay();
    const int before = game.stageProgress.cellsLeft;
    // Halving takes 255 to 0 on the eighth call (127, 63, 31, 15, 7, 3, 1, 0); the ninth shows
    // that cells at zero stay there and the sixteen are taken only once.
    for (int i = 0; i < 9; ++i)
        clearBlock(game, kOne);
    EXPECT_EQ(game.stageProgress.cellsLeft, before - 16);
    EXPECT_EQ(alpha(3, 4), 0);
    restoreBlock(game, kOne);
    EXPECT_EQ(game.stageProgress.cellsLeft, before);
    EXPECT_EQ(alpha(3, 4), 255);
}

TEST_F(Hits, OrdinaryShotOnAnItemOverAWalkerCollectsTheItemOnly)
{
    enterPlay();
    const int life = game.stageProgress.life;
    const int cells = game.stageProgress.cellsLeft;
    Walker& walker = walkerAt(kQ, true);
    FallingItem& item = itemAt(kQ);
    frame(1); // sorts the item to the front
    // The item takes the shot, so the walker under it keeps walking and no life is lost; the item
    // flies toward (57, 369 + 34 × kind), one row per kind, and a single sound effect plays.
    land('Q');
    EXPECT_EQ(item.collected, 1);
    EXPECT_EQ(item.flyX.to, 57.0f);
    EXPECT_EQ(item.flyY.to, 369.0f + 34.0f * static_cast<float>(item.kind));
    EXPECT_EQ(walker.walking, 1);
    EXPECT_EQ(game.stageProgress.life, life);
    EXPECT_EQ(game.stageProgress.cellsLeft, cells);
    EXPECT_TRUE(game.hitMarkTask.marks.empty());
    EXPECT_EQ(sound.events(), (std::vector<Event>{{Call::Effect, 4}}));
}

TEST_F(Hits, HealthShotOnAnItemOrABirdDoesNothingAtAll)
{
    enterPlay();
    const int cells = game.stageProgress.cellsLeft;
    // Cells of Q's block are cleared and life set below full beforehand, so a health shot that
    // went on to restore or heal would show here.
    setAlpha(4, 6, 0);
    setAlpha(7, 6, 0);
    FallingItem& item = itemAt(kQ);
    BirdEnemy& bird = birdAt(kQ + 1);
    game.stageProgress.life = 700;
    // Unlike a health shot on an empty key, one that meets an item or a bird is used up: no
    // collecting, no shooting the bird, no restoring, no healing, and no thrown item joins the two
    // enemies.
    land('Q', true);
    land('W', true);
    EXPECT_EQ(item.collected, 0);
    EXPECT_EQ(bird.state, BirdEnemy::Flying);
    EXPECT_EQ(game.stageProgress.cellsLeft, cells);
    EXPECT_EQ(game.stageProgress.life, 700);
    EXPECT_EQ(alpha(4, 6), 0);
    EXPECT_EQ(alpha(7, 6), 0);
    EXPECT_TRUE(game.hitMarkTask.marks.empty());
    EXPECT_EQ(game.enemyTask.enemies.size(), 2u);
}

TEST_F(Hits, ShotBirdFadesAndDropsAFallingItem)
{
    enterPlay();
    BirdEnemy& bird = birdAt(kP);
    // The bird drops its item at the key's position, (588, 112) for P, as the second enemy; the
    // bird itself stays until its fade ends.
    land('P');
    EXPECT_EQ(bird.state, BirdEnemy::Shot);
    ASSERT_EQ(game.enemyTask.enemies.size(), 2u);
    auto* item = dynamic_cast<FallingItem*>(game.enemyTask.enemies[1].get());
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->x, 588.0f);
    EXPECT_EQ(item->y, 112.0f);
    run(500);
    EXPECT_EQ(game.enemyTask.enemies.size(), 1u); // the bird has faded out
}

struct NurseCase {
    const char* name;
    bool shift, ctrl;
    // items is how many enemies the shot adds besides the nurse: only a health shot makes any,
    // five.
    std::size_t items;
};

TEST_F(Hits, EveryShotSendsANurseAwayOnlyHealthGetsItems)
{
    const NurseCase cases[] = {{"normal", false, false, 0}, {"health", true, false, 5}, {"rain", false, true, 0}};
    for (const NurseCase& c : cases) {
        SCOPED_TRACE(c.name);
        enterPlay();
        NurseEnemy& nurse = add<NurseEnemy>();
        // The nurse picks its own key when made; the test moves it there so the shot at that key
        // meets it.
        const int key = nurse.key;
        nurse.x.set(static_cast<float>(keyX[key]), static_cast<float>(keyX[key]), 1000000);
        nurse.y.current = static_cast<float>(keyY[key]);
        sound.clear();
        press(keyCodes[key], c.shift, c.ctrl);
        // 200 ms covers the normal and health flights, so those shots have landed by now.
        game.bulletTask.update(200);
        EXPECT_EQ(nurse.state, NurseEnemy::Leaving);
        EXPECT_EQ(game.enemyTask.enemies.size(), 1 + c.items);
        EXPECT_FALSE(nurse.hitTest(nurse.x.current, nurse.y.current));
        // The rain shot plays its own sound when launched, so only the other shots are checked for
        // silence.
        if (!c.ctrl) {
            EXPECT_TRUE(sound.events().empty());
        }
    }
}

TEST_F(Hits, HealedWalkerTopsLifeUpToSevenSixtyEight)
{
    enterPlay();
    Walker& walker = walkerAt(kOne, true);
    // From 765 the heal is capped at kFullLife, 768. The second heal, on the now standing walker,
    // adds 8: 700 to 708.
    game.stageProgress.life = 765;
    land('1', true);
    EXPECT_EQ(game.stageProgress.life, StageProgress::kFullLife);
    EXPECT_EQ(walker.walking, 0);
    EXPECT_EQ(walker.mark, Walker::HealedMark);
    EXPECT_EQ(walker.wait, 2000);

    game.stageProgress.life = 700;
    land('1', true); // standing now
    EXPECT_EQ(game.stageProgress.life, 708);
}

TEST_F(Hits, ShootingAWalkerCostsLifeAndAtZeroTheStageIsLost)
{
    enterPlay();
    Walker& walker = walkerAt(kPeriod, true);
    // Starting from a full 768, shooting a walker costs 10, leaving 758.
    land(keyCodes[kPeriod]);
    EXPECT_EQ(game.stageProgress.life, 758);
    EXPECT_EQ(walker.mark, Walker::ShotMark);
    EXPECT_EQ(sound.events(), (std::vector<Event>{{Call::Effect, 9}}));

    // With only 3 left, the 10 taken stops at 0 rather than going below; the next scene is Failed,
    // all sound stops, and one frame later the scene has changed.
    game.stageProgress.life = 3;
    sound.clear();
    land(keyCodes[kPeriod]); // standing
    EXPECT_EQ(game.stageProgress.life, 0);
    EXPECT_EQ(game.taskList.nextScene, Task::Failed);
    EXPECT_EQ(sound.events(), (std::vector<Event>{{Call::StopAll, -1}}));
    frame(1);
    EXPECT_EQ(currentScene, Task::Failed);
}

TEST_F(Hits, RainHoldsAWalkerAndCostsLifeOnce)
{
    enterPlay();
    Walker& walker = walkerAt(kQ, true);
    press('Q', false, true);
    // Rain lasts up to 1000 ms: run(990) ends in 10 ms steps just before that, and by then the
    // walker has cost life once, 768 to 758, though the rain has been on it all along.
    run(990);
    EXPECT_EQ(game.stageProgress.life, 758);
    EXPECT_EQ(walker.walking, 0);
    EXPECT_EQ(walker.mark, Walker::NoMark);
    EXPECT_EQ(walker.waitTimer, 0);
    // The walker absorbed the rain: its cells go only when the rain ends.
    EXPECT_EQ(standingCellsOf(kQ), 16);
    run(10);
    EXPECT_EQ(standingCellsOf(kQ), 0);
}

TEST_F(Hits, MissedShotsSometimesThrowAnItem)
{
    enterPlay();
    int thrown = 0;
    for (int i = 0; i < 64; ++i) {
        // The field starts empty and only bullets are updated, so no enemy is hit and each thrown
        // item stays in the list; the last size is the number thrown in 64 misses. Seed 1 from
        // enterPlay makes the rolls the same on each run.
        land(keyCodes[i % kKeyCount]);
        thrown = static_cast<int>(game.enemyTask.enemies.size());
    }
    EXPECT_GT(thrown, 0);
    EXPECT_LT(thrown, 16);
    auto* item = dynamic_cast<ThrownItem*>(game.enemyTask.enemies[0].get());
    ASSERT_NE(item, nullptr);
}

// A miss rolls the cell's column, then its row, then roll(16) for a thrown
// item, whose making rolls its kind and then its sideways speed.
TEST_F(Hits, AMissRollsTheCellThenTheThrownItem)
{
    enterPlay();
    int thrown = 0;
    for (uint32_t s = 1; s <= 40; ++s) {
        // Each seed starts from an empty field and a whole block on Q, so the cell the miss halves
        // is still at 255 and any thrown item is the only enemy.
        game.enemyTask.enemies.clear();
        restoreBlock(game, kQ);
        seed(s);
        // A second generator with the same seed and the same function as seed() uses gives the
        // same rolls, so the test can predict each one in order.
        tovi::Random replay(s, [] { return 12345; });
        // Columns 4 to 7 and rows 6 to 9 make Q's block; 127 is one halving of 255.
        const int column = 4 + static_cast<int>(replay.below(4));
        const int row = 6 + static_cast<int>(replay.below(4));
        const bool throws = replay.below(16) == 0;
        land('Q');
        EXPECT_EQ(alpha(column, row), 127) << s;
        ASSERT_EQ(game.enemyTask.enemies.size(), throws ? 1u : 0u) << s;
        if (!throws)
            continue;
        ++thrown;
        const auto& item = dynamic_cast<const ThrownItem&>(*game.enemyTask.enemies[0]);
        // The kind is one of three; for vx, a roll of 150 gives (150 − 100) × 0.001 = 0.05, so vx
        // lies from −0.1 to 0.099.
        EXPECT_EQ(item.kind, static_cast<int>(replay.below(3)));
        EXPECT_FLOAT_EQ(item.vx, static_cast<float>(static_cast<int>(replay.below(200)) - 100) * 0.001f);
        // The thrown item starts at Q's own position.
        EXPECT_EQ(item.x, 84.0f);
        EXPECT_EQ(item.y, 112.0f);
    }
    EXPECT_GT(thrown, 0);
}

TEST_F(Hits, CollectedItemsRefillStocksUpToTwelve)
{
    enterPlay();
    // From 11 the collected kind rises to 12; from 12 it stays at 12, so twelve is the cap, while
    // the other two stocks keep their value.
    for (int stock : {11, 12}) {
        game.stageProgress.rainStock = game.stageProgress.healthStock = game.stageProgress.timeStock = stock;
        FallingItem& item = itemAt(kOne);
        const int kind = item.kind;
        land('1');
        // land gave the enemies no time, so the item's flight starts here; it is still in the list
        // after 590 ms and gone after 600.
        run(590);
        ASSERT_EQ(game.enemyTask.enemies.size(), 1u);
        run(10);
        EXPECT_TRUE(game.enemyTask.enemies.empty());
        const int stocks[] = {game.stageProgress.rainStock, game.stageProgress.healthStock,
                              game.stageProgress.timeStock};
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(stocks[k], k == kind ? 12 : stock);
    }
}

TEST_F(Hits, TheLastCellClearsTheStage)
{
    enterPlay();
    // With one cell left, the first cell halved on Q ends the stage: the stage music stops and no
    // hit mark is made.
    game.stageProgress.cellsLeft = 1;
    land('Q');
    EXPECT_EQ(game.stageProgress.cellsLeft, 0);
    EXPECT_EQ(game.taskList.nextScene, Task::Cleared);
    EXPECT_EQ(sound.events(), (std::vector<Event>{{Call::Stop, 13}}));
    frame(1);
    EXPECT_EQ(currentScene, Task::Cleared);
    EXPECT_TRUE(game.hitMarkTask.marks.empty());
}

TEST_F(Hits, LifeIsTakenOnlyDuringPlay)
{
    enterPlay();
    // Life starts at 768, so draining 5 gives 763; once the scene has left Play the same call
    // takes nothing.
    drainLife(game, 5);
    EXPECT_EQ(game.stageProgress.life, 763);
    game.taskList.nextScene = Task::Cleared;
    frame(1);
    drainLife(game, 5);
    EXPECT_EQ(game.stageProgress.life, 763);
}

TEST_F(Hits, HitMarksFadeAndGo)
{
    enterPlay();
    game.hitMarkTask.addShotMark(kQ);
    game.hitMarkTask.addRestoreMark(kP);
    // After 50 of 100 ms the shot mark's fade is 255 − 255 × 50 / 100 = 255 − 127 = 128 in integer
    // arithmetic.
    frame(50);
    EXPECT_EQ(game.hitMarkTask.marks[0].fade.current, 255 - 255 * 50 / 100);
    frame(50);
    // The shot mark is gone after 100 ms; the restore mark, at P's x of 588, outlasts it, is still
    // drawn, and is gone within 500 ms.
    ASSERT_EQ(game.hitMarkTask.marks.size(), 1u);
    EXPECT_EQ(game.hitMarkTask.marks[0].x, 588.0f);
    const auto names = drawnNames();
    EXPECT_NE(std::find(names.begin(), names.end(), "restoreMark"), names.end());
    run(400);
    EXPECT_TRUE(game.hitMarkTask.marks.empty());
}

} // namespace
} // namespace kerbloom::test
