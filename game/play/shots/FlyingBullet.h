// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A shot that flies from the bottom centre of the field to its key, shrinking
// on the way, and lands there once. While it flies no key launches anything.
#include "game/play/shots/Bullet.h"
#include "game/tasks/Ramp.h"

namespace kerbloom {

class FlyingBullet : public Bullet {
public:
    static constexpr float kLaunchX = 320.0f;
    static constexpr float kLaunchY = 276.0f;

    FlyingBullet(Game& owner, const SpriteRecord& record, int key, int flightMs);

    bool update(int dt) override;

    Ramp x;
    Ramp y;
    Ramp scale;
};

} // namespace kerbloom
