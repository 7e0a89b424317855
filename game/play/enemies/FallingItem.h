// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A falling item, dropped by a shot bird: it sinks 50 pixels a second.
#include "game/play/enemies/ItemEnemy.h"

namespace kerbloom {

class FallingItem : public ItemEnemy {
public:
    FallingItem(Game& owner, float px, float py);

    bool move(int dt) override;

    float y0;
    float yNow;
    float fallDistance = 50;
    int fallPeriod = 1000;
    int elapsed = 0;
};

} // namespace kerbloom
