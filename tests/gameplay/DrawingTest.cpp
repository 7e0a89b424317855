// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the enemies, shots and marks draw: frames, anchors, transforms and
// colours, read from the recording device.
#include "tests/gameplay/PlayFixture.h"

#include "game/play/enemies/BirdEnemy.h"
#include "game/play/enemies/EnemyTask.h"
#include "game/play/enemies/FallingItem.h"
#include "game/play/enemies/NurseEnemy.h"
#include "game/play/enemies/Walker.h"
#include "shell/VirtualKey.h"

namespace kerbloom::test {
namespace {

using tovi::shell::Matrix;
using tovi::shell::RecordingDevice;
using tovi::shell::Vec3;

// Play fixture whose drawn() collects one frame of draws from the hit marks, enemies and bullets,
// in that order, and nothing else.
class Drawing : public PlayFixture {
protected:
    // The draws of the gameplay tasks alone in one frame.
    std::vector<RecordingDevice::DrawCall> drawn()
    {
        // The log is cleared first so that it holds only this frame's gameplay draws.
        device.clearLog();
        batch->begin();
        game.hitMarkTask.draw(*batch);
        game.enemyTask.draw(*batch);
        game.bulletTask.draw(*batch);
        batch->end();
        return device.draws();
    }

    // Allows a 1e-3 tolerance because points pass through float matrix products.
    static void expectNear(const Vec3& point, float x, float y)
    {
        EXPECT_NEAR(point.x, x, 1e-3);
        EXPECT_NEAR(point.y, y, 1e-3);
    }
};

TEST_F(Drawing, ShotsScaleAndTurnAboutTheirCentres)
{
    enterPlay();
    // 50 ms after the press, the shot is halfway through its flight.
    press('Q');
    frame(50);
    auto draws = drawn();
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].source, game.sprites[shotSprite].rect);
    EXPECT_FALSE(draws[0].hasPosition);
    // Scale 0.85 halfway, centred on (202, 194).
    EXPECT_EQ(draws[0].transform, tovi::shell::scaling(0.85f, 0.85f, 1.0f) * tovi::shell::translation(202, 194, 0));
    // Going left from the centre by centre.x (5) shrinks to 5 * 0.85, so the sprite's left edge is
    // at about 197.75.
    expectNear(draws[0].transform.apply({-draws[0].centre.x, 0, 0}), 202 - 5 * 0.85f, 194);
    frame(50);

    // Clearing the enemies keeps the frame to the single shot draw.
    game.enemyTask.enemies.clear(); // a thrown item, if the miss made one
    press('Q', true);
    frame(100);
    draws = drawn();
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].source, game.sprites[healthIcon].rect);
    // The icon's local origin still maps to (202, 194).
    expectNear(draws[0].transform.apply({0, 0, 0}), 202, 194);
    frame(100);
    draws = drawn();
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].source, game.sprites[restoreMark].rect);
    // The restore mark is drawn with no transform.
    EXPECT_EQ(draws[0].transform, Matrix::identity());
}

TEST_F(Drawing, RainAndTheClockSitStill)
{
    enterPlay();
    press('P', false, true);
    press(tovi::shell::vk::Return);
    const auto draws = drawn();
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].source, game.sprites[rainSprite].rect);
    // The rain sits at P's key position (588, 112); the clock sits at (320, 150), fully opaque.
    expectNear(draws[0].position, 588, 112);
    EXPECT_EQ(draws[1].source, game.sprites[clockSprite].rect);
    expectNear(draws[1].position, 320, 150);
    EXPECT_EQ(draws[1].colour, 0xFFFFFFFFu);
    frame(1500); // the rain is over; the clock is half faded
    const auto later = drawn();
    ASSERT_EQ(later.size(), 1u);
    // After 1500 ms only the clock is drawn, with its alpha at 0x80.
    EXPECT_EQ(later[0].colour, 0x80FFFFFFu);
}

TEST_F(Drawing, WalkersTurnThroughTheRowsStandingAndLeanWalking)
{
    enterPlay();
    Walker& walker = add<Walker>(Walker::Arrival::PlayStart);
    // The idle frame steps every 100 ms, so 250 ms gives two steps.
    frame(250); // two idle steps
    auto draws = drawn();
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].source, game.sprites[personSheet].frame(1, 2));
    expectNear(draws[0].position, walker.x.current, walker.y.current);

    // The walker's fields are set by hand to reach the walking draw without waiting for a walk.
    walker.mark = Walker::HealedMark;
    walker.walking = 1;
    walker.direction = 3;
    walker.angle = 0.25f;
    walker.walk.current = 2;
    draws = drawn();
    ASSERT_EQ(draws.size(), 2u);
    // The walk frame gives the column and the direction gives the row, so walk 2 and direction 3
    // give frame (2, 3).
    EXPECT_EQ(draws[0].source, game.sprites[personSheet].frame(2, 3));
    EXPECT_EQ(draws[0].transform,
              tovi::shell::rotationZ(0.25f) * tovi::shell::translation(walker.x.current, walker.y.current, 0));
    EXPECT_EQ(draws[1].source, game.sprites[moodMarks].frame(walker.idle.current, 1));
    // The mood mark is drawn 24 px above the walker without the lean.
    expectNear(draws[1].position, walker.x.current, walker.y.current - 24);
    EXPECT_EQ(draws[1].transform, Matrix::identity());
}

TEST_F(Drawing, LeavingNursesAndShotBirdsFade)
{
    enterPlay();
    NurseEnemy& nurse = add<NurseEnemy>();
    BirdEnemy& bird = add<BirdEnemy>();
    nurse.leave(0);
    bird.state = BirdEnemy::Shot;
    frame(250);
    // Nurses come before birds in the draw log.
    const auto draws = drawn(); // birds are in front of nurses: drawn later
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].source, game.sprites[nurseSheet].frame(1, 1));
    EXPECT_EQ(draws[0].colour, 0x80FFFFFFu); // 255 - 127, truncated toward zero
    EXPECT_EQ(draws[1].source, game.sprites[birdSheet].frame(bird.wings.current, bird.row));
    EXPECT_EQ(draws[1].colour, 0x80FFFFFFu);
}

TEST_F(Drawing, CollectedItemsFlyAsTheirIcon)
{
    enterPlay();
    FallingItem& item = add<FallingItem>(300.0f, 100.0f);
    EXPECT_EQ(drawn()[0].source, game.sprites[itemBox].rect);
    item.collect(300.0f, 100.0f);
    frame(300);
    const auto draws = drawn();
    const SpriteName icons[] = {rainIcon, healthIcon, timeIcon};
    EXPECT_EQ(draws[0].source, game.sprites[icons[item.kind]].rect);
    // The icon is expected at the midpoint between the collect point and the icon's slot at (57,
    // 369 + 34 * kind). For kind 1 that is (178.5, 251.5).
    expectNear(draws[0].position, (300.0f + 57.0f) / 2, (100.0f + 369.0f + 34.0f * static_cast<float>(item.kind)) / 2);
}

TEST_F(Drawing, NothingOutsidePlay)
{
    enterPlay();
    add<Walker>(Walker::Arrival::PlayStart);
    press('Q', false, true);
    game.hitMarkTask.addShotMark(kQ);
    // Cleared is requested and one frame runs, after which none of the three tasks draws anything.
    game.taskList.nextScene = Task::Cleared;
    frame(1);
    EXPECT_TRUE(drawn().empty());
}

} // namespace
} // namespace kerbloom::test
