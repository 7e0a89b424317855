// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/play/enemies/ThrownItem.h"

#include <cmath>

#include "game/play/Roll.h"

namespace kerbloom {

// With a fall of 1/1500 pixel per ms², this upward speed makes the arc peak
// exactly at the top of the screen.
ThrownItem::ThrownItem(Game& owner, float px, float py)
    : ItemEnemy(owner), x0(px), y0(py), vx(static_cast<float>(roll(200) - 100) * 0.001f),
      vy(static_cast<float>(std::sqrt(py * 0.0013333333333333333)))
{
    x = px;
    y = py;
}

bool ThrownItem::move(int dt)
{
    elapsed += static_cast<uint32_t>(dt);
    const float t = static_cast<float>(elapsed);
    x = x0 + t * vx;
    y = y0 + static_cast<float>(elapsed * elapsed) * 0.00033333333f - vy * t;
    return x < -14.0f || x > 654.0f || y > 276.0f;
}

} // namespace kerbloom
