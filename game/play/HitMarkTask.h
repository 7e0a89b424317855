// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The marks that fade where shots land: a shot mark for a miss, a restore
// mark where cells stand again. They exist only during play.
#include <vector>

#include "game/tasks/Ramp.h"
#include "game/tasks/Task.h"

namespace kerbloom {

class Game;
struct SpriteRecord;

struct HitMark {
    const SpriteRecord* record = nullptr;
    IntRamp fade;
    float x = 0;
    float y = 0;
};

class HitMarkTask : public Task {
public:
    explicit HitMarkTask(Game& game) : game_(game) {}

    void update(int elapsedMs) override;
    void draw(tovi::shell::SpriteBatch& batch) override;
    void onScene(SceneID scene) override;

    // Fades over 100 ms at the key.
    void addShotMark(int key);
    // Fades over 500 ms at the key.
    void addRestoreMark(int key);

    std::vector<HitMark> marks;

private:
    void addMark(int record, int key, int fadeMs);

    Game& game_;
};

} // namespace kerbloom
