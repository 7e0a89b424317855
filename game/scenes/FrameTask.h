// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The message window's frame.
#include "game/tasks/Task.h"

namespace kerbloom {

class Game;

class FrameTask : public Task {
public:
    explicit FrameTask(Game& game) : game_(game) {}

    void draw(tovi::shell::SpriteBatch& batch) override;
    void onScene(SceneID scene) override;

    bool visible = false;

private:
    Game& game_;
};

} // namespace kerbloom
