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
