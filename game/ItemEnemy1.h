#pragma once
// A falling item, dropped by a shot bird: it sinks 50 pixels a second.
#include "game/ItemEnemy.h"

namespace kerbloom {

class ItemEnemy1 : public ItemEnemy {
public:
    ItemEnemy1(Game& owner, float px, float py);

    bool move(int dt) override;

    float y0;
    float yNow;
    float fallDistance = 50;
    int fallPeriod = 1000;
    int elapsed = 0;
};

} // namespace kerbloom
