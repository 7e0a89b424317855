// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cmath>

#include "shell/FrameClock.h"
#include "shell/Matrix.h"

using namespace tovi::shell;

namespace {

// `now` is declared before `clock`, so it is initialised first and the clock's first reading is
// 1000; tests move time only by changing `now`.
struct ClockFixture : ::testing::Test {
    uint32_t now = 1000;
    FrameClock clock{[this] { return now; }};
};

TEST_F(ClockFixture, ElapsedCountsSinceLastCall)
{
    now += 16;
    EXPECT_EQ(clock.elapsed(), 16u);
    // Each call measures from the previous call, so a second call with no time passing gives 0.
    EXPECT_EQ(clock.elapsed(), 0u);
    now += 5;
    EXPECT_EQ(clock.elapsed(), 5u);
}

TEST_F(ClockFixture, PausedTimeIsExcluded)
{
    now += 10;
    clock.pause();
    now += 5000;
    clock.resume();
    now += 7;
    // 10 before the pause plus 7 after the resume; the 5000 spent paused are left out.
    EXPECT_EQ(clock.elapsed(), 17u);
}

TEST_F(ClockFixture, TwoPausesNeedTwoResumesAndAThirdResumeDoesNothing)
{
    // Pauses are counted, and the clock stays stopped until every pause has been resumed.
    clock.pause();
    now += 100;
    clock.pause();
    now += 100;
    clock.resume();
    EXPECT_TRUE(clock.paused());
    now += 100;
    clock.resume();
    EXPECT_FALSE(clock.paused());
    // A resume with the count already at zero is ignored, so the count stays 0 instead of going
    // negative.
    clock.resume();
    EXPECT_FALSE(clock.paused());
    EXPECT_EQ(clock.pauseCount(), 0);
    // The surplus resume must not leave a debt: the next pause stops the clock.
    clock.pause();
    EXPECT_TRUE(clock.paused());
    now += 50;
    clock.resume();
    // All of the time in this test passed while paused, so nothing has elapsed.
    EXPECT_EQ(clock.elapsed(), 0u);
}

TEST_F(ClockFixture, ResetForgetsPauses)
{
    clock.pause();
    clock.pause();
    now += 300;
    // Reset drops both pauses at once and measures again from here, so only the 4 that follow
    // count.
    clock.reset();
    EXPECT_FALSE(clock.paused());
    now += 4;
    EXPECT_EQ(clock.elapsed(), 4u);
}

TEST_F(ClockFixture, SurvivesTheTickCounterWrapping)
{
    // Starts 16 ticks before the 32-bit counter wraps; after adding 0x20 `now` is 0x10, and
    // unsigned subtraction 0x10 - 0xFFFFFFF0 still gives 0x20.
    now = 0xFFFFFFF0u;
    clock.reset();
    now += 0x20;
    EXPECT_EQ(clock.elapsed(), 0x20u);
}

// Component-wise comparison with a small tolerance, because the rotation's sine and cosine carry
// float rounding.
void expectNear(const Vec3& a, const Vec3& b)
{
    EXPECT_NEAR(a.x, b.x, 1e-4);
    EXPECT_NEAR(a.y, b.y, 1e-4);
    EXPECT_NEAR(a.z, b.z, 1e-4);
}

TEST(Matrix, RowVectorOrderScalesThenRotatesThenTranslates)
{
    const float quarter = static_cast<float>(M_PI / 2);
    // Row vectors are multiplied on the left, so the leftmost factor acts first: scale, then
    // rotate, then translate.
    const Matrix m = scaling(2, 2, 1) * rotationZ(quarter) * translation(100, 50, 0);
    // (1, 0) -> scaled (2, 0) -> turned clockwise on screen (0, 2) -> moved.
    expectNear(m.apply({1, 0, 0}), {100, 52, 0});
    // (0, 1) is scaled to (0, 2), turned to (-2, 0), then moved by (100, 50) to (98, 50).
    expectNear(m.apply({0, 1, 0}), {98, 50, 0});
}

TEST(Matrix, IdentityAndProduct)
{
    const Matrix t = translation(3, 4, 5);
    EXPECT_EQ(Matrix::identity() * t, t);
    EXPECT_EQ(t * Matrix::identity(), t);
    // Applied to the origin, two translations add up: (1+10, 2+20, 3+30).
    expectNear((translation(1, 2, 3) * translation(10, 20, 30)).apply({}), {11, 22, 33});
    expectNear(scaling(2, 3, 4).apply({1, 1, 1}), {2, 3, 4});
}

} // namespace
