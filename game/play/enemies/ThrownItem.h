// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A thrown item: it rises from where it was thrown to the top of the screen
// and falls out of the field again.
#include <cstdint>

#include "game/play/enemies/ItemEnemy.h"

namespace kerbloom {

class ThrownItem : public ItemEnemy {
public:
    ThrownItem(Game& owner, float px, float py);

    bool move(int dt) override;

    float x0;
    float y0;
    float vx;
    float vy;
    uint32_t elapsed = 0;
};

} // namespace kerbloom
