/*
 * Drops the item from y0 at fallDistance pixels per fallPeriod ms; move reports true once y
 * exceeds 276.
 */
#include "game/ItemEnemy1.h"

namespace kerbloom {

ItemEnemy1::ItemEnemy1(Game& owner, float px, float py) : ItemEnemy(owner), y0(py), yNow(py)
{
    x = px;
    y = py;
}

bool ItemEnemy1::move(int dt)
{
    elapsed += dt;
    yNow = static_cast<float>(elapsed) * fallDistance / static_cast<float>(fallPeriod) + y0;
    y = yNow;
    return y > 276.0f;
}

} // namespace kerbloom
