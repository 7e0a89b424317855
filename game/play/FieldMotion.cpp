// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/play/FieldMotion.h"

#include <cmath>

#include "game/play/Roll.h"

namespace kerbloom {
namespace {

// The field people walk on, where the perimeter's segments meet in the
// middle of each side, and the band along each side within which a walker
// counts as near it.
constexpr int kFieldLeft = 12;
constexpr int kFieldRight = 628;
constexpr int kFieldTop = 16;
constexpr int kFieldBottom = 260;
constexpr int kMiddleX = 320;
constexpr int kMiddleY = 138;
constexpr int kNearLeft = 98;
constexpr int kNearRight = 574;
constexpr int kNearTop = 84;
constexpr int kNearBottom = 196;

// The perimeter clockwise from the top-left corner, two segments a side.
constexpr int kSegmentLength[8] = {320, 320, 138, 138, 320, 320, 138, 138};

unsigned segmentMask(int x, int y)
{
    unsigned mask = 0xFF;
    if (x < kNearLeft)
        mask = 0x1E;
    else if (x > kNearRight)
        mask = 0xE1;
    if (y < kNearTop)
        mask &= 0x78;
    else if (y > kNearBottom)
        mask &= 0x87;
    return mask;
}

FieldPoint segmentPoint(int segment, int f)
{
    switch (segment) {
    case 0:
        return {f + kFieldLeft, kFieldTop};
    case 1:
        return {f + kMiddleX, kFieldTop};
    case 2:
        return {kFieldRight, f + kFieldTop};
    case 3:
        return {kFieldRight, f + kMiddleY};
    case 4:
        return {f + kMiddleX, kFieldBottom};
    case 5:
        return {f + kFieldLeft, kFieldBottom};
    case 6:
        return {kFieldLeft, f + kMiddleY};
    default:
        return {kFieldLeft, f + kFieldTop};
    }
}

} // namespace

FieldPoint perimeterPoint(int x, int y)
{
    const unsigned mask = segmentMask(x, y);
    int length[8];
    int total = 0;
    for (int i = 0; i < 8; ++i) {
        length[i] = (mask >> i) & 1 ? kSegmentLength[i] : 0;
        total += length[i];
    }
    int f = roll(total);
    int i = 0;
    while (f >= length[i])
        f -= length[i++];
    return segmentPoint(i, f);
}

FieldPoint interiorPoint(int x, int y)
{
    const int xLo = x < kNearLeft ? kNearLeft : kFieldLeft;
    const int xHi = x > kNearRight ? kNearRight : kFieldRight;
    const int px = xLo + roll(xHi - xLo);
    const int yLo = y < kNearTop ? kNearTop : kFieldTop;
    const int yHi = y > kNearBottom ? kNearBottom : kFieldBottom;
    return {px, yLo + roll(yHi - yLo)};
}

// Rows 0 and 2 take their angles as below so that the upright art of each
// row leans toward the walk; swapped, a walker going straight up or down would
// be drawn upside down.
Heading headingOf(int destX, int destY, int curX, int curY)
{
    const int dx = destX - curX;
    const int dy = destY - curY;
    const auto angle = [](int a, int b) { return std::atan2(static_cast<float>(a), static_cast<float>(b)); };
    if (dx > dy)
        return dx > -dy ? Heading{1, angle(dy, dx)} : Heading{2, angle(dx, -dy)};
    return dx > -dy ? Heading{0, angle(-dx, dy)} : Heading{3, angle(-dy, -dx)};
}

} // namespace kerbloom
