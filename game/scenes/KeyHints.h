// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The names of the 38 shot keys as the player's own keyboard prints them,
// written on the cover over each key's block: while the ready sign blinks,
// for the first seconds of play, while F1 is held, or for the whole play when
// the player asks for it. A label goes as soon as the middle of its block is
// worn, so that it never lies over the uncovered picture.
#include <array>
#include <string>

#include "game/play/KeyLayout.h"
#include "game/tasks/Task.h"

namespace tovi::shell {
class SpriteBatch;
}

namespace kerbloom {

class Game;

class KeyHints {
public:
    static constexpr int kPlayShowMs = 3000;
    static constexpr float kScale = 0.6f;
    static constexpr uint32_t kColour = 0xFF5A6A8C;

    explicit KeyHints(Game& game) : game_(game) {}

    // The labels are read anew at each Ready: the layout may have changed.
    void onScene(Task::SceneID scene);
    void update(int elapsedMs);
    // Over the closed doors' cover.
    void draw(tovi::shell::SpriteBatch& batch);

    // The shot keys' names on the player's keyboard as it is laid out now,
    // by key index.
    static std::array<std::string, kKeyCount> currentLabels();

    bool visible() const;
    // The keys whose labels are drawn now.
    std::array<bool, kKeyCount> shownKeys();
    const std::array<std::string, kKeyCount>& labels() const { return labels_; }

    bool always = false;   // the menu's choice
    bool helpHeld = false; // F1 is down

private:
    Game& game_;
    int scene_ = Task::Title;
    int playMs_ = 0;
    std::array<std::string, kKeyCount> labels_;
};

} // namespace kerbloom
