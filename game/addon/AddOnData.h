// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Switching the game's data set between the standard archive and an add-on
// package, and the test play that a matching command-line password turns on.
#include <functional>
#include <string>
#include <vector>

#include "game/addon/AddOnList.h"

namespace tovi::shell {
class App;
}

namespace kerbloom {

class Game;

class AddOnData {
public:
    // Shows a load error's message to the player.
    using ErrorReport = std::function<void(const std::string& message)>;

    static constexpr const char* kPasswordRefusedText =
        "テストプレイのパスワードがこの追加データと一致しません。\n通常のプレイになります。";

    AddOnData(Game& game, std::vector<std::string> folders);

    // Runs a step that may fail the way a frame may.
    using Guard = std::function<void(const std::function<void()>& step)>;

    // Menu command "データ変更(&D)": puts the data selection dialog over the
    // game; once it is closed, the player's choice is applied through
    // `guard`. Does nothing unless the command is enabled (the title screen
    // waits), so that a stray command cannot switch the data set under a
    // running stage.
    void changeData(tovi::shell::App& app, const Guard& guard);

    // Applies a result of the dialog (DataSelectDialog::Choice). A package
    // that fails to load is reported and the standard data is made current.
    void apply(int choice, const AddOnPackage* package, const ErrorReport& report);

    // Makes the package at path the current data set and shows its title
    // picture; testPlay is set when the command-line password matches the
    // package's edit password. Any package loaded before is released first.
    // On an error the standard archive or the new package is current, without
    // the title picture: the caller makes the standard data current.
    void loadAddOn(const std::string& path);

    // Drops any package, shows the standard title picture, ends test play.
    void useStandardData();

    // Makes the package chosen in an earlier run current again. A package
    // that has gone since leaves the standard data without a word; one that
    // no longer loads is reported on stderr and the standard data used.
    void restore(const std::string& path, const ErrorReport& report);

private:
    void releaseAddOn();
    // A test-play password that does not open the package just loaded is
    // said once, before the normal play it leaves.
    void reportRefusedPassword(const ErrorReport& report);
    bool testPlayPasswordMatches();

    Game& game_;
    std::vector<std::string> folders_;
};

} // namespace kerbloom
