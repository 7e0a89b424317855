// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the game area shows while game time stands still (the window in the
// background, a menu, a dialog, the player's own pause): the field dimmed
// and "一時停止中" over it. Drawn once per paint, so a paused game draws
// nothing more until something changes.
#include <memory>

#include "shell/Device.h"

namespace tovi::dx {

class SdlDevice;
class SdlFont;

class PauseSign {
public:
    static constexpr const char* kText = "一時停止中";

    explicit PauseSign(SdlDevice& device);
    ~PauseSign();
    PauseSign(const PauseSign&) = delete;
    PauseSign& operator=(const PauseSign&) = delete;

    // Over the selected game area of width x height.
    void paint(int width, int height);

private:
    SdlDevice& device_;
    std::unique_ptr<SdlFont> font_; // null where no face was found: the field is still dimmed
    std::unique_ptr<SpriteBatch> batch_;
};

} // namespace tovi::dx
