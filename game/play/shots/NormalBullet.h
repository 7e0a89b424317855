// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The ordinary shot: collects items, brings birds down, sends nurses away and
// hurts walkers; on an empty key it wears away one cover cell.
#include "game/play/shots/FlyingBullet.h"

namespace kerbloom {

class NormalBullet : public FlyingBullet {
public:
    NormalBullet(Game& owner, int key);

    void draw(tovi::shell::SpriteBatch& batch) override;
    void hitItem(ItemEnemy& item) override;
    void hitBird(BirdEnemy& bird) override;
    void hitNurse(NurseEnemy& nurse) override;
    void hitWalker(Walker& walker) override;
    void miss() override;
};

} // namespace kerbloom
