#include "game/play/FieldMotion.h"

#include <cmath>

#include "game/play/Roll.h"

namespace kerbloom {
namespace {

constexpr int kSegmentLength[8] = {320, 320, 138, 138, 320, 320, 138, 138};

unsigned segmentMask(int x, int y)
{
    unsigned mask = 0xFF;
    if (x < 98)
        mask = 0x1E;
    else if (x > 574)
        mask = 0xE1;
    if (y < 84)
        mask &= 0x78;
    else if (y > 196)
        mask &= 0x87;
    return mask;
}

FieldPoint segmentPoint(int segment, int f)
{
    switch (segment) {
    case 0:
        return {f + 12, 16};
    case 1:
        return {f + 320, 16};
    case 2:
        return {628, f + 16};
    case 3:
        return {628, f + 138};
    case 4:
        return {f + 320, 260};
    case 5:
        return {f + 12, 260};
    case 6:
        return {12, f + 138};
    default:
        return {12, f + 16};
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
    const int xLo = x < 98 ? 98 : 12;
    const int xHi = x > 574 ? 574 : 628;
    const int px = xLo + roll(xHi - xLo);
    const int yLo = y < 84 ? 84 : 16;
    const int yHi = y > 196 ? 196 : 260;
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
