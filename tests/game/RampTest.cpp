// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "game/tasks/Ramp.h"

using kerbloom::IntRamp;
using kerbloom::Ramp;

TEST(Ramp, FreshRampIsDoneAndNeverMoves)
{
    Ramp ramp;
    // A default ramp is already done, so advance changes neither its value nor its elapsed time.
    EXPECT_TRUE(ramp.done());
    ramp.advance(100);
    EXPECT_EQ(ramp.current, 0.0f);
    EXPECT_EQ(ramp.elapsedMs, 0);
}

TEST(Ramp, InterpolatesThenLandsExactlyOnTarget)
{
    Ramp ramp;
    // Halfway, current is -196 + (126 + 196) * 750 / 1500 = -35.
    ramp.set(-196.0f, 126.0f, 1500);
    ramp.advance(750);
    EXPECT_FLOAT_EQ(ramp.current, -35.0f);
    EXPECT_FALSE(ramp.done());
    ramp.advance(1000); // overshoots
    // An overshoot lands exactly on the target.
    EXPECT_EQ(ramp.current, 126.0f);
    EXPECT_TRUE(ramp.done());
    ramp.advance(10);
    EXPECT_EQ(ramp.current, 126.0f);
    // Elapsed time counts the whole overshooting step but stops once done: 750 + 1000 = 1750, and
    // the last 10 ms are ignored.
    EXPECT_EQ(ramp.elapsedMs, 1750);
}

TEST(IntRamp, TruncatesTheProductDividedByDuration)
{
    struct Case {
        int dt;
        int expected;
    } cases[] = {{1, 255}, {3, 255}, {4, 254}, {400, 128}, {799, 1}, {800, 0}};
    for (const Case& c : cases) {
        IntRamp fade;
        fade.set(255, 0, 800);
        fade.advance(c.dt);
        EXPECT_EQ(fade.current, c.expected) << "dt " << c.dt;
    }
}

TEST(IntRamp, UpwardRampTruncatesTowardZero)
{
    IntRamp ramp;
    ramp.set(-10, 0, 3);
    ramp.advance(1); // -10 + 10 * 1 / 3 = -10 + 3
    EXPECT_EQ(ramp.current, -7);
}
