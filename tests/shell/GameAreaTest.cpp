// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The game area on outputs of every shape: as large as fits, 4:3, centred.
#include <gtest/gtest.h>

#include "shell/GameArea.h"

namespace {

using tovi::shell::GameArea;
using tovi::shell::Rect;

// strip is the height taken at the top that the area must stay below; area is left, top, right,
// bottom; wholeMultiple is whether the area is a whole multiple of 640x480.
struct Shape {
    const char* name;
    int width, height, strip;
    Rect area;
    bool wholeMultiple;
};

// Example, window wider than 4:3: 584 - 24 leaves 560 rows, 560 * 4 / 3 = 746 columns, (900 - 746)
// / 2 = 77 on the left, and 77 + 746 = 823 on the right.
const Shape kShapes[] = {
    {"4:3 at 1:1", 640, 480, 0, {0, 0, 640, 480}, true},
    {"4:3", 1024, 768, 0, {0, 0, 1024, 768}, false},
    {"16:10", 1680, 1050, 0, {140, 0, 1540, 1050}, false},
    {"16:9", 1280, 720, 0, {160, 0, 1120, 720}, false},
    {"21:9", 2560, 1080, 0, {560, 0, 2000, 1080}, false},
    {"portrait", 1080, 1920, 0, {0, 555, 1080, 1365}, false},
    {"twice, below a strip", 1280, 984, 24, {0, 24, 1280, 984}, true},
    {"window wider than 4:3", 900, 584, 24, {77, 24, 823, 584}, false},
    {"window taller than 4:3", 640, 704, 24, {0, 124, 640, 604}, true},
    {"4K", 3840, 2160, 0, {480, 0, 3360, 2160}, false},
    {"1440p at three times", 2560, 1440, 0, {320, 0, 2240, 1440}, true},
};

TEST(GameArea, FitsEveryShapeCentredAt4To3)
{
    for (const Shape& s : kShapes) {
        const GameArea a = GameArea::fit(640, 480, s.width, s.height, s.strip);
        EXPECT_EQ(a.rect, s.area) << s.name;
        EXPECT_EQ(a.wholeMultiple(640, 480), s.wholeMultiple) << s.name;
        // Bars on opposite sides differ by at most a pixel.
        EXPECT_LE(std::abs(a.rect.left - (s.width - a.rect.right)), 1) << s.name;
        // Vertical bars are measured within the room below the strip, not over the whole height.
        EXPECT_LE(std::abs(a.rect.top - s.strip - (s.height - a.rect.bottom)), 1) << s.name;
        // Width * 3 and height * 4 may differ by rounding; e.g. 746 * 3 = 2238 against 560 * 4 =
        // 2240.
        EXPECT_LE(std::abs(a.rect.width() * 3 - a.rect.height() * 4), 4) << s.name;
    }
}

TEST(GameArea, OnlyTheGamesOwnSizeIsUnscaled)
{
    // 504 - 24 leaves exactly 640x480 at the origin, which counts as unscaled.
    EXPECT_TRUE(GameArea::fit(640, 480, 640, 504, 24).unscaled(640, 480));
    // One column wider gives the same 640x480 size, yet this is expected to count as not unscaled.
    EXPECT_FALSE(GameArea::fit(640, 480, 641, 504, 24).unscaled(640, 480)) << "centred, same size";
    EXPECT_FALSE(GameArea::fit(640, 480, 1280, 960, 0).unscaled(640, 480));
}

TEST(GameArea, ANoRoomOutputStillGivesAnArea)
{
    // Zero width and a height smaller than the strip; only the absence of a negative size is
    // checked.
    const GameArea a = GameArea::fit(640, 480, 0, 10, 24);
    EXPECT_GE(a.rect.width(), 0);
    EXPECT_GE(a.rect.height(), 0);
}

} // namespace
