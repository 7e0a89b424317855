// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/play/enemies/Enemy.h"

#include <cmath>

namespace kerbloom {

bool Enemy::withinReach(float ex, float ey, float x, float y)
{
    return std::fabs(ex - x) <= 28.0f && std::fabs(ey - y) <= 28.0f;
}

} // namespace kerbloom
