// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The game's application: the shell's window and loop around the one Game.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/records/PlayedStages.h"
#include "game/records/ReplayShow.h"
#include "game/replay/ReplayRecorder.h"
#include "game/saved/Settings.h"
#include "game/scenes/Game.h"
#include "shell/App.h"
#include "shell/RecordedFrame.h"

namespace kerbloom {

struct LaunchOptions {
    std::string programDir;                      // where the program file is
    std::optional<std::string> testPlayPassword; // the text after a leading "@"
    bool silent = false;                         // no audio device, whatever the settings say
};

inline constexpr const char* kDataErrorText = "追加データのエラー";

class GameApp : public tovi::shell::App {
public:
    explicit GameApp(LaunchOptions options);
    ~GameApp() override;

    Game& game() { return game_; }
    const LaunchOptions& options() const { return options_; }
    const Settings& settings() const { return settings_; }

protected:
    void onDeviceCreated() override;
    void onStart() override;
    bool onLostDevice() override;
    bool onResetDevice() override;
    void update(uint32_t elapsedMs) override;
    bool render() override;
    void onKey(const tovi::shell::KeyEvent& key) override;
    void onCommand(tovi::shell::Command command) override;
    void onActivate(bool active) override;
    void onPause(bool paused) override;
    void onCloseRequest() override;

private:
    // 終了 and the close box: mid-play they ask first, elsewhere they close
    // at once.
    void leave(bool closeBox);
    // Runs a step of the game; an add-on error falls back to the standard
    // data, any other error is shown and the window closes once it is read.
    void guarded(const std::function<void()>& step);
    void showError(const std::string& text);
    // Whether the key paused or resumed play.
    bool pauseKey(int key);

    // The player's remembered choices: applied once the game has started,
    // saved whenever one changes.
    void applySettings();
    void saveSettings();
    // The menu's comforts: continuing, loudness and key labels. False for a
    // command that is none of them.
    bool onComfortCommand(tovi::shell::Command command);
    // Loudness and key labels as the settings say, ticked in the menu.
    void applyComfortSettings();
    // Keeps the stage just played: for `kerbloom --replay` to play again,
    // and in the records when it was a clear.
    void keepFinishedStage();
    // Where the game leads the player to its help and records.
    bool onGuideCommand(tovi::shell::Command command);
    void showRecords();
    // Plays the stage's best clear in the window.
    void showBestClear(int stage);
    // Whether leaving would throw a stage under way away.
    bool midPlay() const;

    std::unique_ptr<tovi::shell::SpriteBatch> spriteBatch_;
    // The game's picture of this frame and of the one on screen: a frame
    // that draws the same is not drawn again.
    tovi::shell::RecordedFrame frame_;
    tovi::shell::RecordedFrame shown_;
    std::unique_ptr<tovi::shell::Font> font_;
    Game game_;
    ReplayRecorder recorder_;
    PlayedStages playedStages_;
    std::unique_ptr<ReplayShow> show_; // a best clear being watched
    LaunchOptions options_;
    IniFile settingsFile_;
    Settings settings_;
    std::string startNotice_; // shown over the first frame
};

} // namespace kerbloom
