// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// "遊び方": a few pages in the game's colours with its own sprites: the shot
// keys as the player's keyboard names them, the people and birds and items,
// the special shots, the gauges and the keys of the window. Left and Right
// (or Up and Down) turn the pages; Escape or Enter closes.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/play/KeyLayout.h"
#include "shell/ModalDialog.h"

namespace kerbloom {

class HowToPlayDialog : public tovi::shell::ModalDialog {
public:
    using KeyLabels = std::array<std::string, kKeyCount>;

    // atlas: the game's sprite sheet as PNG; keyLabels: the shot keys' names
    // on the player's keyboard, by key index.
    HowToPlayDialog(std::vector<uint8_t> atlas, KeyLabels keyLabels);

    int clientWidth() const override { return kWidth; }
    int clientHeight() const override { return kHeight; }
    void paint(tovi::shell::DialogPainter& painter) override;
    void onKey(const tovi::shell::KeyEvent& key) override;
    void onMouseDown(int x, int y, int clicks) override;
    int cancelResult() const override { return 0; }

    int page() const { return page_; }
    static int pageCount();

    static constexpr int kWidth = 600;
    static constexpr int kHeight = 400;

private:
    void turn(int step);
    void paintKeyboard(tovi::shell::DialogPainter& painter, int top);

    std::vector<uint8_t> atlas_;
    KeyLabels keyLabels_;
    int page_ = 0;
};

} // namespace kerbloom
