// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the game area shows while game time stands still (the window in the
// background, a menu, a dialog, the player's own pause): the field dimmed
// and the program's text over it. Drawn once per paint, so a paused game draws
// nothing more until something changes.
#include <memory>
#include <string>

#include "shell/Device.h"

namespace tovi::shell {

class SdlDevice;
class SdlFont;

class PauseSign {
public:
    PauseSign(SdlDevice& device, std::string text);
    ~PauseSign();
    PauseSign(const PauseSign&) = delete;
    PauseSign& operator=(const PauseSign&) = delete;

    // Over the selected game area of width x height.
    void paint(int width, int height);

private:
    SdlDevice& device_;
    std::string text_;
    std::unique_ptr<SdlFont> font_; // null where no face was found: the field is still dimmed
    std::unique_ptr<SpriteBatch> batch_;
};

} // namespace tovi::shell
