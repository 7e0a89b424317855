#pragma once
// The player's shots. Play is filled in by the gameplay; until then the
// task takes part in every walk and does nothing.
#include "game/Task.h"

namespace kerbloom {

class Game;

class BulletTask : public Task {
public:
    explicit BulletTask(Game& game) : game_(game) {}

private:
    [[maybe_unused]] Game& game_;
};

} // namespace kerbloom
