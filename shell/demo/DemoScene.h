// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A frame like the game's busiest one, drawn with every operation of the
// drawing layer: a 640 x 480 picture, the 14x magnified cover grid, four
// door panels, 60 turning, scaled, tinted and fading sprites and two pages
// of CP932 text. Shared by the demonstration program and the benchmarks.
#include <cstdint>
#include <memory>

#include "shell/Device.h"

namespace tovi::shell {

class DemoScene {
public:
    explicit DemoScene(Device& device);
    ~DemoScene();

    // The whole frame at the given time (animation only).
    void draw(uint32_t timeMs);
    // A frame that only clears.
    void drawEmpty();

private:
    void drawGrid();
    void drawDoors(uint32_t timeMs);
    void drawSprites(uint32_t timeMs);
    void drawText();

    Device& device_;
    std::unique_ptr<Texture> atlas_;
    std::unique_ptr<Texture> picture_;
    std::unique_ptr<LockableTexture> grid_;
    std::unique_ptr<SpriteBatch> batch_;
    std::unique_ptr<Font> font_;
};

} // namespace tovi::shell
