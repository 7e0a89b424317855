// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/tasks/FrameCycler.h"

namespace kerbloom {

void FrameCycler::advance(int dt)
{
    timer += dt;
    while (timer >= period) {
        timer -= period;
        current += step;
        if (current == limit)
            current = first;
    }
}

} // namespace kerbloom
