// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/play/enemies/FallingItem.h"

namespace kerbloom {

// y0 keeps the drop height so that move can compute each position from the total time.
FallingItem::FallingItem(Game& owner, float px, float py) : ItemEnemy(owner), y0(py), yNow(py)
{
    x = px;
    y = py;
}

bool FallingItem::move(int dt)
{
    elapsed += dt;
    // Recomputing from elapsed avoids accumulating drift. For example, 2000 ms gives 2000*50/1000
    // = 100 pixels below y0.
    yNow = static_cast<float>(elapsed) * fallDistance / static_cast<float>(fallPeriod) + y0;
    y = yNow;
    // The item is finished once it sinks below 276.
    return y > 276.0f;
}

} // namespace kerbloom
