#pragma once
// The walkers, nurses, birds and items over the play field. Play is filled in by the gameplay; until then the
// task takes part in every walk and does nothing.
#include "game/Task.h"

namespace kerbloom {

class Game;

class EnemyTask : public Task {
public:
    explicit EnemyTask(Game& game) : game_(game) {}

private:
    [[maybe_unused]] Game& game_;
};

} // namespace kerbloom
