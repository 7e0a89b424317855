// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A Game started on the recording device with a small standard archive, its
// sounds heard by a recorder, and helpers that play it as a player would.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/scenes/Game.h"
#include "shell/Menu.h"
#include "support/File.h"
#include "tests/game/TestArchive.h"
#include "tests/standins/RecordingDevice.h"
#include "tests/standins/SoundRecorder.h"

namespace kerbloom::test {

// The three texts of a stage with one page each.
StageTexts simpleStage(int n);

class GameFixture : public ::testing::Test {
protected:
    GameFixture();

    void startGame(const DataSet& data);
    std::string archivePath(const char* name) const { return dir.path() + "/" + name; }

    void frame(int ms) { game.update(ms); }
    void space() { game.key(kSpaceKey); }
    // Presses Space where the game waits for it and lets time pass, until
    // `target` is the current scene (Play waits for the test).
    void walkTo(Task::SceneID target);
    // Draws one frame on a fresh log and names what was drawn: sprite names
    // of the atlas table, "gauge", "picture", "grid" or "text".
    std::vector<std::string> drawnNames();

    tovi::TempDir dir{"kerbloom-game-test"};
    tovi::shell::RecordingDevice device;
    tovi::shell::SoundRecorder sound;
    std::unique_ptr<tovi::shell::SpriteBatch> batch;
    std::unique_ptr<tovi::shell::Font> font;
    std::unique_ptr<tovi::shell::Menu> menu;
    Game game;
};

} // namespace kerbloom::test
