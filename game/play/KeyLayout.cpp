// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/play/KeyLayout.h"

#include <algorithm>

namespace kerbloom {
namespace {

// Rows hold 10, 10, 9 and 9 keys, which is 38 in all and matches kKeyCount. The growing left
// offsets stagger each row to the right of the one above.
constexpr int kRowLength[4] = {10, 10, 9, 9};
constexpr int kRowOffset[4] = {28, 56, 70, 98};

// The codes are listed row by row in the same index order that makePositions fills.
constexpr std::array<int, kKeyCount> makeCodes()
{
    return {'1', '2', '3', '4', '5', '6', '7', '8', '9', '0', 'Q', 'W', 'E', 'R', 'T', 'Y', 'U', 'I', 'O',
            'P', 'A', 'S', 'D', 'F', 'G', 'H', 'J', 'K', 'L', 'Z', 'X', 'C', 'V', 'B', 'N', 'M', 188, 190};
}

// x = o + 28 + 56 i and y = 56 (r + 1) for key i of row r (56 the key size).
constexpr std::array<int, kKeyCount> makePositions(bool wantX)
{
    // k walks all 38 slots in row order. Key 0 gets x 28+28 = 56 and y 56; key 10 (row 1, i 0)
    // gets x 56+28 = 84 and y 112; key 37 (row 3, i 8) gets x 98+28+448 = 574 and y 224.
    std::array<int, kKeyCount> values{};
    int k = 0;
    for (int row = 0; row < 4; ++row)
        for (int i = 0; i < kRowLength[row]; ++i)
            values[k++] = wantX ? kRowOffset[row] + kKeySize / 2 + kKeySize * i : kKeySize * (row + 1);
    return values;
}

} // namespace

const std::array<int, kKeyCount> keyCodes = makeCodes();
const std::array<int, kKeyCount> keyX = makePositions(true);
const std::array<int, kKeyCount> keyY = makePositions(false);

int keyIndexOf(int virtualKey)
{
    // This is a linear search that returns the first matching index, or -1 when the code is not in
    // the table.
    const auto found = std::find(keyCodes.begin(), keyCodes.end(), virtualKey);
    return found == keyCodes.end() ? -1 : static_cast<int>(found - keyCodes.begin());
}

} // namespace kerbloom
