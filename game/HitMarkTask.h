#pragma once
// The marks that fade where shots land. Play is filled in by the gameplay; until then the
// task takes part in every walk and does nothing.
#include "game/Task.h"

namespace kerbloom {

class Game;

class HitMarkTask : public Task {
public:
    explicit HitMarkTask(Game& game) : game_(game) {}

private:
    [[maybe_unused]] Game& game_;
};

} // namespace kerbloom
