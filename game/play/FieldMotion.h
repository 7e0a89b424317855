// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where the people on the field walk to, and how they face on the way.

namespace kerbloom {

struct FieldPoint {
    int x = 0;
    int y = 0;
};

struct Heading {
    int direction = 0; // frame row: 0 down, 1 right, 2 up, 3 left
    float angle = 0;   // tilt of that row's art toward the walk
};

// A point on the field's edge, away from (x, y): sides next to the walker are
// left out when it stands near them.
FieldPoint perimeterPoint(int x, int y);
// A point inside the field, away from an edge the walker stands near.
FieldPoint interiorPoint(int x, int y);
// The frame row for walking from (curX, curY) to (destX, destY) and the angle
// that turns the row's art toward that way.
Heading headingOf(int destX, int destY, int curX, int curY);

} // namespace kerbloom
