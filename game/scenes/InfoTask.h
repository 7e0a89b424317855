// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The gauge panel: cells and life gauges and the three rows of stock icons.
#include "game/tasks/Task.h"
#include "shell/Device.h"

namespace kerbloom {

class Game;

class InfoTask : public Task {
public:
    explicit InfoTask(Game& game) : game_(game) {}

    void draw(tovi::shell::SpriteBatch& batch) override;
    void onScene(SceneID scene) override;

    // Red turning yellow, green, then cyan as life rises to 768.
    static tovi::shell::Colour lifeColour(int life);
    // Pixels of a 512-pixel gauge showing value out of total.
    static int gaugeWidth(int value, int total);

    bool visible = false;

private:
    void drawGauge(tovi::shell::SpriteBatch& batch, int width, float y, tovi::shell::Colour colour) const;
    void drawStock(tovi::shell::SpriteBatch& batch, int record, int count, float y) const;

    Game& game_;
};

} // namespace kerbloom
