// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Key layout, key blocks, the walkers' destinations and headings, and the
// animation counter: pure arithmetic on a seeded generator.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "game/play/CoverCells.h"
#include "game/play/FieldMotion.h"
#include "game/play/KeyLayout.h"
#include "game/tasks/FrameCycler.h"
#include "shell/VirtualKey.h"
#include "support/Random.h"

#include <SDL_scancode.h>

namespace kerbloom {
namespace {

void seed(uint32_t value)
{
    tovi::Random::global().seed(value, [] { return 4711; });
}

struct KeyCase {
    int code;
    int x, y;
    int column, row; // the block's top-left cell
};

TEST(KeyLayout, PositionsAndBlocksOfTheRowEnds)
{
    const KeyCase cases[] = {
        {'1', 56, 56, 2, 2},    {'0', 560, 56, 38, 2},   {'Q', 84, 112, 4, 6},
        {'P', 588, 112, 40, 6}, {'A', 98, 168, 5, 10},   {'L', 546, 168, 37, 10},
        {'Z', 126, 224, 7, 14}, {190, 574, 224, 39, 14}, {188, 518, 224, 35, 14},
    };
    for (const KeyCase& c : cases) {
        const int k = keyIndexOf(c.code);
        ASSERT_GE(k, 0) << c.code;
        EXPECT_EQ(keyX[k], c.x) << c.code;
        EXPECT_EQ(keyY[k], c.y) << c.code;
        EXPECT_EQ(blockOf(k).column, c.column) << c.code;
        EXPECT_EQ(blockOf(k).row, c.row) << c.code;
    }
}

TEST(KeyLayout, BlocksCoverSixHundredEightCellsWithoutOverlap)
{
    std::set<std::pair<int, int>> cells;
    for (int k = 0; k < kKeyCount; ++k)
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c)
                cells.insert({blockOf(k).column + c, blockOf(k).row + r});
    EXPECT_EQ(cells.size(), 608u);
    for (const auto& [column, row] : cells) {
        EXPECT_LT(column, 46);
        EXPECT_LT(row, 20);
    }
}

TEST(KeyLayout, OnlyTheThirtyEightKeysAreShotKeys)
{
    for (int code : {32, 13, 37, 112, 186, 0, 97})
        EXPECT_EQ(keyIndexOf(code), -1) << code;
    EXPECT_EQ(keyIndexOf('M'), 35);
    EXPECT_EQ(keyIndexOf(188), 36);
}

struct PlacedCase {
    int keycode;  // what the layout types
    int scancode; // where the key is
    int expected;
};

// AZERTY: the key left of Z types 'a' at Q's place; '&' at 1's place; ','
// at M's place; 'm' at the semicolon's place, which is no shot key.
TEST(KeyLayout, KeyEventsGoByWhereTheKeyIs)
{
    const PlacedCase cases[] = {
        {'q', SDL_SCANCODE_Q, 'Q'},      {'a', SDL_SCANCODE_Q, 'Q'},       {'&', SDL_SCANCODE_1, '1'},
        {',', SDL_SCANCODE_M, 'M'},      {'m', SDL_SCANCODE_SEMICOLON, 0}, {';', SDL_SCANCODE_COMMA, 188},
        {' ', SDL_SCANCODE_SPACE, 32},   {'\r', SDL_SCANCODE_RETURN, 13},  {'q', SDL_SCANCODE_UNKNOWN, 'Q'},
        {'.', SDL_SCANCODE_PERIOD, 190}, {'0', SDL_SCANCODE_0, '0'},
    };
    for (const PlacedCase& c : cases)
        EXPECT_EQ(tovi::shell::virtualKeyFromSdl(c.keycode, c.scancode), c.expected) << c.keycode;
}

TEST(FieldMotion, WalkerAtTheTopLeftCornerGoesOnlyRightOrDown)
{
    seed(3);
    std::set<int> segments;
    for (int i = 0; i < 2000; ++i) {
        const FieldPoint p = perimeterPoint(12, 16);
        segments.insert(p.x == 628 ? 3 : p.y == 260 ? 4 : -1);
        if (p.x == 628) {
            EXPECT_GE(p.y, 138);
            EXPECT_LT(p.y, 276);
        } else {
            ASSERT_EQ(p.y, 260);
            EXPECT_GE(p.x, 320);
            EXPECT_LT(p.x, 640);
        }
    }
    EXPECT_EQ(segments, (std::set<int>{3, 4}));
}

TEST(FieldMotion, InteriorPointsKeepAwayFromTheNearEdges)
{
    seed(5);
    for (int i = 0; i < 2000; ++i) {
        const FieldPoint p = interiorPoint(12, 16);
        EXPECT_GE(p.x, 98);
        EXPECT_LT(p.x, 628);
        EXPECT_GE(p.y, 84);
        EXPECT_LT(p.y, 260);
    }
}

// The middle of the field reaches every segment: one roll of 1832 picks
// the segment and the offset along it, as a replayed generator shows.
TEST(FieldMotion, FromTheMiddleEverySegmentIsReachable)
{
    seed(9);
    tovi::Random replay(9, [] { return 4711; });
    const int lengths[8] = {320, 320, 138, 138, 320, 320, 138, 138};
    std::set<int> segments;
    for (int n = 0; n < 3000; ++n) {
        int f = static_cast<int>(replay.below(1832));
        int i = 0;
        while (f >= lengths[i])
            f -= lengths[i++];
        const FieldPoint expected[8] = {{f + 12, 16},   {f + 320, 16}, {628, f + 16}, {628, f + 138},
                                        {f + 320, 260}, {f + 12, 260}, {12, f + 138}, {12, f + 16}};
        const FieldPoint p = perimeterPoint(336, 140);
        ASSERT_EQ(p.x, expected[i].x);
        ASSERT_EQ(p.y, expected[i].y);
        segments.insert(i);
    }
    EXPECT_EQ(segments.size(), 8u);
}

struct HeadingCase {
    int dx, dy;
    int direction;
    float angle;
};

// Each row's upright art turns toward the walk by a small tilt: a walker
// going straight up or down is drawn unrotated.
TEST(FieldMotion, HeadingTiltsEachRowTowardItsWalk)
{
    const float tilt = std::atan2(1.0f, 10.0f);
    const HeadingCase cases[] = {
        {0, 100, 0, 0.0f},
        {0, -100, 2, 0.0f},
        {100, 0, 1, 0.0f},
        {-100, 0, 3, 0.0f},
        {10, 100, 0, -tilt},
        {-10, 100, 0, tilt},
        {10, -100, 2, tilt},
        {-10, -100, 2, -tilt},
        {100, 10, 1, tilt},
        {-100, 10, 3, -tilt},
        {50, 50, 0, std::atan2(-50.0f, 50.0f)},
    };
    for (const HeadingCase& c : cases) {
        const Heading h = headingOf(300 + c.dx, 140 + c.dy, 300, 140);
        EXPECT_EQ(h.direction, c.direction) << c.dx << "," << c.dy;
        EXPECT_NEAR(h.angle, c.angle, 1e-6) << c.dx << "," << c.dy;
    }
}

TEST(FrameCycler, StepsEveryPeriodAndWrapsAtTheLimit)
{
    FrameCycler cycler{0, 1, 0, 4, 100, 0};
    cycler.advance(99);
    EXPECT_EQ(cycler.current, 0);
    cycler.advance(1);
    EXPECT_EQ(cycler.current, 1);
    cycler.advance(350); // three steps at once
    EXPECT_EQ(cycler.current, 0);
    EXPECT_EQ(cycler.timer, 50);
}

} // namespace
} // namespace kerbloom
