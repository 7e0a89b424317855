// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The title or stage picture behind everything else.
#include <cstdint>

#include "game/tasks/Task.h"

namespace kerbloom {

class Game;

class ImageTask : public Task {
public:
    explicit ImageTask(Game& game) : game_(game) {}

    void draw(tovi::shell::SpriteBatch& batch) override;
    void onScene(SceneID scene) override;

private:
    void load(int64_t index);

    Game& game_;
};

} // namespace kerbloom
