// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The sliding doors in front of the picture; they carry the cover grid.
#include "game/tasks/Ramp.h"
#include "game/tasks/Task.h"
#include "shell/Device.h"

namespace kerbloom {

class Game;

class DoorTask : public Task {
public:
    explicit DoorTask(Game& game);

    void update(int elapsedMs) override;
    void draw(tovi::shell::SpriteBatch& batch) override;
    void onScene(SceneID scene) override;

    // x of the left inner door: 126 closed, -196 open.
    Ramp movement;
    tovi::shell::Matrix gridTransform;
    tovi::shell::Rect gridSource{0, 0, 0, 20};
    int targetScene = Title;

private:
    struct Leaf {
        float panelX;
        float gridX;
        int firstColumn;
        int lastColumn;
    };

    void drawClosed(tovi::shell::SpriteBatch& batch);
    void drawMoving(tovi::shell::SpriteBatch& batch, float x);
    void drawLeaf(tovi::shell::SpriteBatch& batch, const Leaf& leaf);
    void drawGrid(tovi::shell::SpriteBatch& batch, float x);

    Game& game_;
};

} // namespace kerbloom
