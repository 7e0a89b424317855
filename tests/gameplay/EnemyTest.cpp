// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The people, birds and items on the field: their motion and timing, the
// layer order, the time stop, newcomers and test play.
#include "tests/gameplay/PlayFixture.h"

#include <algorithm>
#include <cmath>

#include "game/play/CoverCells.h"
#include "game/play/HitResolution.h"
#include "game/play/enemies/BirdEnemy.h"
#include "game/play/enemies/EnemyTask.h"
#include "game/play/enemies/FallingItem.h"
#include "game/play/enemies/NurseEnemy.h"
#include "game/play/enemies/ThrownItem.h"
#include "game/play/enemies/Walker.h"
#include "shell/VirtualKey.h"
#include "support/Random.h"

namespace kerbloom::test {
namespace {

using Call = tovi::shell::SoundRecorder::Call;
using Event = tovi::shell::SoundRecorder::Event;

// Uses PlayFixture unchanged.
class Enemies : public PlayFixture {};

TEST_F(Enemies, PlayStartsWithTenStandingWalkersInsideTheField)
{
    startGame({"credit", {simpleStage(0)}});
    walkTo(Task::Play);
    const auto& enemies = game.enemyTask.enemies;
    ASSERT_EQ(enemies.size(), 10u);
    for (const auto& enemy : enemies) {
        const auto& walker = dynamic_cast<const Walker&>(*enemy);
        EXPECT_EQ(walker.walking, 0);
        // Start positions are expected in the box [98, 574) by [84, 196).
        EXPECT_GE(walker.x.current, 98.0f);
        EXPECT_LT(walker.x.current, 574.0f);
        EXPECT_GE(walker.y.current, 84.0f);
        EXPECT_LT(walker.y.current, 196.0f);
    }
    EXPECT_TRUE(game.enemyTask.active);
}

TEST_F(Enemies, TestPlayHasNoEnemiesAtAll)
{
    enterPlay(true);
    // Delivering Play again in test play still adds no walkers. Zeroing both timers then checks
    // that a full minute also brings no newcomers or visitors.
    game.enemyTask.onScene(Task::Play);
    EXPECT_TRUE(game.enemyTask.enemies.empty());
    game.enemyTask.personTimer = game.enemyTask.visitorTimer = 0;
    run(60000, 100);
    EXPECT_TRUE(game.enemyTask.enemies.empty());
    EXPECT_FALSE(game.enemyTask.active);
}

TEST_F(Enemies, WalkerWaitsTwoSecondsThenWalks)
{
    enterPlay();
    Walker& walker = add<Walker>(Walker::Arrival::PlayStart);
    run(1990);
    EXPECT_EQ(walker.walking, 0);
    // The idle frame steps every 100 ms and wraps at 4: 1990 ms is 19 steps, which lands on frame
    // 3.
    EXPECT_EQ(walker.idle.current, (1990 / 100) % 4);
    frame(10);
    EXPECT_EQ(walker.walking, 1);
    // At 2000 ms the walker starts, with a walk lasting between 2500 and 7000 ms.
    EXPECT_GE(walker.x.durationMs, 2500);
    EXPECT_LT(walker.x.durationMs, 7000);
}

TEST_F(Enemies, WalkerReachingTheEdgeCostsOneLifePointAndAnInnerPointShowsTheMark)
{
    enterPlay();
    int edges = 0;
    int inner = 0;
    // Destinations are random, so fresh walkers are tried, up to 40, until both an edge arrival
    // and an inner arrival have been seen.
    for (int i = 0; i < 40 && (edges == 0 || inner == 0); ++i) {
        game.enemyTask.enemies.clear();
        Walker& walker = add<Walker>(Walker::Arrival::PlayStart);
        // Filling the wait timer makes the walker set off on the next frame.
        walker.waitTimer = walker.wait;
        frame(1);
        ASSERT_EQ(walker.walking, 1);
        const int life = game.stageProgress.life;
        const bool toEdge = walker.toEdge;
        // Advancing by exactly the walk's duration brings the walker to its destination.
        frame(walker.x.durationMs);
        EXPECT_EQ(walker.walking, 0);
        EXPECT_EQ(walker.waitTimer, 0);
        if (toEdge) {
            ++edges;
            EXPECT_EQ(game.stageProgress.life, life - 1);
            EXPECT_EQ(walker.wait, 2000);
            EXPECT_EQ(walker.mark, Walker::NoMark);
            const float x = walker.x.current;
            const float y = walker.y.current;
            // An edge arrival lies on one of the lines x = 12, x = 628, y = 16 or y = 260.
            EXPECT_TRUE(x == 12.0f || x == 628.0f || y == 16.0f || y == 260.0f) << x << "," << y;
        } else {
            ++inner;
            EXPECT_EQ(game.stageProgress.life, life);
            // An inner arrival waits only 500 ms and shows the arrival mark.
            EXPECT_EQ(walker.wait, 500);
            EXPECT_EQ(walker.mark, Walker::ArrivedMark);
        }
    }
    EXPECT_GT(edges, 0);
    EXPECT_GT(inner, 0);
}

TEST_F(Enemies, AfterTheUpdateItemsComeFirstAndWalkersLast)
{
    enterPlay();
    add<Walker>(Walker::Arrival::PlayStart);
    add<FallingItem>(300.0f, 20.0f);
    add<NurseEnemy>();
    add<BirdEnemy>();
    add<Walker>(Walker::Arrival::Newcomer);
    add<ThrownItem>(300.0f, 200.0f);
    frame(1);
    std::vector<int> layers;
    for (const auto& enemy : game.enemyTask.enemies)
        layers.push_back(enemy->layer);
    // After an update the list is ordered by layer: two items (0), the nurse (10), the bird (20)
    // and two walkers (30).
    EXPECT_EQ(layers, (std::vector<int>{0, 0, 10, 20, 30, 30}));

    // Drawn back to front: walkers first, items last and on top.
    const auto names = drawnNames();
    // Drawing runs opposite to the list order, so walkers come out first and items last.
    std::vector<std::string> enemyNames;
    for (const auto& name : names)
        if (name == "personSheet" || name == "nurseSheet" || name == "birdSheet" || name == "itemBox")
            enemyNames.push_back(name);
    EXPECT_EQ(enemyNames, (std::vector<std::string>{"personSheet", "personSheet", "nurseSheet", "birdSheet", "itemBox",
                                                    "itemBox"}));
}

TEST_F(Enemies, TimeStopFreezesPeopleAndBirdsButNotItems)
{
    enterPlay();
    Walker& walker = add<Walker>(Walker::Arrival::PlayStart);
    // The walker is started first so that it is mid-walk when time stops.
    walker.waitTimer = walker.wait;
    frame(1);
    NurseEnemy& nurse = add<NurseEnemy>();
    BirdEnemy& bird = add<BirdEnemy>();
    FallingItem& item = add<FallingItem>(300.0f, 20.0f);
    frame(100);
    press(tovi::shell::vk::Return);
    const float walkerX = walker.x.current, nurseX = nurse.x.current, birdX = bird.x.current, birdY = bird.y;
    const int walkFrame = walker.walk.current, wingFrame = bird.wings.current;
    const float itemY = item.y;
    run(2000, 50);
    EXPECT_EQ(walker.x.current, walkerX);
    EXPECT_EQ(walker.walk.current, walkFrame);
    EXPECT_EQ(nurse.x.current, nurseX);
    EXPECT_EQ(bird.x.current, birdX);
    EXPECT_EQ(bird.y, birdY);
    EXPECT_EQ(bird.wings.current, wingFrame);
    // The item keeps sinking at 50 px/s, so 2000 ms adds 100 px.
    EXPECT_FLOAT_EQ(item.y, itemY + 100.0f);
    run(1100, 50);
    // By 3100 ms after Return the stop has ended and the bird moves again.
    EXPECT_NE(bird.x.current, birdX);
}

TEST_F(Enemies, ANewcomerEveryFiftySecondsUpToThirty)
{
    enterPlay();
    // With the timer at zero and 29 people, the 30th arrives when the timer reaches 50000 ms.
    game.enemyTask.personTimer = 0;
    game.enemyTask.personCount = 29;
    run(49990, 10);
    EXPECT_TRUE(sound.events().empty());
    frame(10);
    EXPECT_EQ(game.enemyTask.personCount, 30);
    // The newcomer comes with sound effect 10 and enters at the field's edge.
    EXPECT_EQ(sound.events(), (std::vector<Event>{{Call::Effect, 10}}));
    ASSERT_EQ(game.enemyTask.enemies.size(), 1u);
    const auto& walker = dynamic_cast<const Walker&>(*game.enemyTask.enemies[0]);
    const float x = walker.x.current;
    const float y = walker.y.current;
    EXPECT_TRUE(x == 12.0f || x == 628.0f || y == 16.0f || y == 260.0f);

    sound.clear();
    run(50000, 100);
    // At 30 people no more come, and the timer stays at zero.
    EXPECT_EQ(game.enemyTask.personCount, 30);
    EXPECT_EQ(game.enemyTask.personTimer, 0);
    EXPECT_TRUE(sound.events().empty());
    EXPECT_EQ(game.enemyTask.enemies.size(), 1u);
}

// Each second: roll(16) for a nurse (whose making takes three rolls), then
// roll(8) for a bird (six rolls); a replayed generator predicts them all.
TEST_F(Enemies, VisitorsComeOnTheSecondTimer)
{
    enterPlay();
    game.enemyTask.visitorTimer = 0;
    seed(77);
    // A replay generator with the same seed and source repeats the global rolls, so each visitor
    // can be predicted.
    tovi::Random replay(77, [] { return 12345; });
    const auto skip = [&replay](int outputs) {
        for (int i = 0; i < outputs; ++i)
            replay.next();
    };
    int visitors = 0;
    for (int second = 0; second < 100; ++second) {
        game.enemyTask.enemies.clear();
        std::vector<int> expected;
        if (replay.below(16) == 0) {
            expected.push_back(Enemy::kNurseLayer);
            // Making the nurse uses 3 more outputs, so the replay skips them to stay in step.
            skip(3);
        }
        if (replay.below(8) == 0) {
            expected.push_back(Enemy::kBirdLayer);
            skip(6);
        }
        // One second in 250 ms frames triggers exactly one pair of visitor rolls.
        run(1000, 250);
        std::vector<int> layers;
        for (const auto& enemy : game.enemyTask.enemies)
            layers.push_back(enemy->layer);
        // Sorting matches the layer-ordered list: nurse (10) before bird (20).
        std::sort(expected.begin(), expected.end());
        ASSERT_EQ(layers, expected) << "second " << second;
        visitors += static_cast<int>(layers.size());
    }
    EXPECT_GT(visitors, 5);
}

TEST_F(Enemies, PersonCountCarriesOverAndTitleResetsIt)
{
    enterPlay();
    game.enemyTask.personCount = 14;
    // Play adds as many walkers as personCount, here 14.
    game.enemyTask.onScene(Task::Play);
    EXPECT_EQ(game.enemyTask.enemies.size(), 14u);
    game.enemyTask.onScene(Task::Title);
    // Title puts the count back to 10 and stops the task.
    EXPECT_EQ(game.enemyTask.personCount, 10);
    EXPECT_FALSE(game.enemyTask.active);
}

TEST_F(Enemies, FailedKeepsTheFieldMovingWithoutNewcomers)
{
    enterPlay();
    add<Walker>(Walker::Arrival::PlayStart);
    game.enemyTask.visitorTimer = 0;
    game.stageProgress.life = 1;
    timeStopped = true;
    // Draining the last life point requests Failed. Failed clears the time stop but keeps the task
    // active.
    drainLife(game, 1);
    frame(1);
    EXPECT_EQ(currentScene, Task::Failed);
    EXPECT_TRUE(game.enemyTask.active);
    EXPECT_FALSE(timeStopped);
    run(5000, 100);
    // In Failed, five seconds with the visitor timer at zero bring no one new.
    EXPECT_EQ(game.enemyTask.enemies.size(), 1u);
}

TEST_F(Enemies, NurseTendsHerKeyForThreeSecondsThenRestoresIt)
{
    enterPlay();
    NurseEnemy& nurse = add<NurseEnemy>();
    const int key = nurse.key;
    // Her key's block is cleared first so that her restoring can add cells back.
    clearBlock(game, key);
    const int cells = game.stageProgress.cellsLeft;
    const int walk = nurse.x.durationMs;
    EXPECT_GE(walk, 5000);
    EXPECT_LT(walk, 10000);
    // After her walk she stands at her key's x and sound effect 7 plays.
    frame(walk);
    EXPECT_EQ(nurse.state, NurseEnemy::Tending);
    EXPECT_EQ(nurse.x.current, static_cast<float>(keyX[key]));
    EXPECT_EQ(sound.events(), (std::vector<Event>{{Call::Effect, 7}}));
    run(2990);
    EXPECT_EQ(game.enemyTask.enemies.size(), 1u);
    frame(10);
    // Tending lasts 3000 ms. She then leaves and restores the 16 cells of a 4x4 block, and a
    // restore mark appears.
    EXPECT_TRUE(game.enemyTask.enemies.empty());
    EXPECT_EQ(game.stageProgress.cellsLeft, cells + 16);
    ASSERT_EQ(game.hitMarkTask.marks.size(), 1u);
    EXPECT_EQ(game.hitMarkTask.marks[0].record, &game.sprites[restoreMark]);
}

TEST_F(Enemies, ThrownItemRisesToTheTopOfTheScreenAndFallsOut)
{
    enterPlay();
    ThrownItem& item = add<ThrownItem>(84.0f, 276.0f);
    // vy = sqrt(0.368) and the peak comes after vy * 1500 ms. From y = 276 this implies a
    // deceleration of 1/1500 px/ms², since 0.368 / (2 / 1500) = 276.
    EXPECT_NEAR(item.vy, std::sqrt(0.368f), 1e-6);
    EXPECT_NEAR(item.vy, 0.6066f, 1e-4);
    EXPECT_GE(item.vx, -0.1f);
    EXPECT_LT(item.vx, 0.1f);
    // 0.6066 * 1500 rounds to 910 ms to the top.
    const int peak = static_cast<int>(std::lround(item.vy * 1500.0f));
    frame(peak);
    EXPECT_NEAR(item.y, 0.0f, 0.01f);
    EXPECT_NEAR(item.x, 84.0f + item.vx * static_cast<float>(peak), 1e-3);
    // The fall back down mirrors the rise, so the item is still in at 2 * peak - 1 ms and gone 2
    // ms later.
    frame(peak - 1);
    EXPECT_EQ(game.enemyTask.enemies.size(), 1u);
    frame(2);
    EXPECT_TRUE(game.enemyTask.enemies.empty());
}

TEST_F(Enemies, FallingItemSinksFiftyPixelsASecond)
{
    enterPlay();
    FallingItem& item = add<FallingItem>(200.0f, 176.0f);
    run(1000);
    // At 50 px/s the item sinks from 176 to 226 in one second.
    EXPECT_FLOAT_EQ(item.y, 226.0f);
    run(1000);
    EXPECT_EQ(game.enemyTask.enemies.size(), 1u); // at 276 exactly it is still in
    frame(20);
    EXPECT_TRUE(game.enemyTask.enemies.empty());
}

TEST_F(Enemies, BirdCrossesOnAWaveAndLeaves)
{
    enterPlay();
    BirdEnemy& bird = add<BirdEnemy>();
    const int crossing = bird.x.durationMs;
    EXPECT_GE(crossing, 5000);
    EXPECT_LT(crossing, 10000);
    // Row 0 enters from the left at -16 and the other row from the right at 656. y starts on the
    // cosine wave at its starting phase.
    EXPECT_EQ(bird.x.from, bird.row == 0 ? -16.0f : 656.0f);
    EXPECT_FLOAT_EQ(bird.y, bird.baseY + std::cos(bird.phase.from) * bird.amplitude);
    frame(crossing - 1);
    EXPECT_EQ(game.enemyTask.enemies.size(), 1u);
    // The bird leaves on the very millisecond its crossing ends.
    frame(1);
    EXPECT_TRUE(game.enemyTask.enemies.empty());
}

} // namespace
} // namespace kerbloom::test
