// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The message window's pages: stage messages and the empty waiting pages,
// advanced with Space.
#include <string>

#include "game/tasks/Task.h"

namespace kerbloom {

class Game;

class TextTask : public Task {
public:
    explicit TextTask(Game& game) : game_(game) {}

    void update(int elapsedMs) override;
    void draw(tovi::shell::SpriteBatch& batch) override;
    void onScene(SceneID scene) override;
    void onKey(int key) override;

    bool active() const { return cursor_ != nullptr; }
    const std::string& page() const { return page_; }
    int phase() const { return phase_; }

private:
    struct Script {
        int text; // a content::StageEntry of the stage; -1: the empty text
        int nextScene;
        int musicToStop;
        int musicStarted;
    };

    void show(const Script& script);
    const unsigned char* fetch(int text);

    Game& game_;
    const unsigned char* cursor_ = nullptr;
    int nextScene_ = Title;
    int blinkPeriod_ = 500;
    int blinkTime_ = 0;
    int phase_ = 0;
    int musicToStop_ = -1;
    std::string page_;
};

} // namespace kerbloom
