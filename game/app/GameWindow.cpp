// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/app/GameWindow.h"

#include "content/Screen.h"
#include "shell/VirtualKey.h"

namespace kerbloom {

// The PNG of the window icon, built in by the build.
extern const uint8_t kWindowIcon[];
// The icon is kWindowIcon_size bytes starting at kWindowIcon; gameWindow copies them into the
// setup.
extern const std::size_t kWindowIcon_size;

namespace {

using tovi::shell::Command;
using tovi::shell::MenuItem;
using tovi::shell::MenuPopup;

constexpr const char* kStartupText = "初期化中・・・";
constexpr const char* kPauseText = "一時停止中";

// "続きから", "記録" and "データ変更" start greyed: the game enables them
// while its title screen waits.
std::vector<MenuItem> gameItems()
{
    // The last field is whether an item starts enabled; Start and Exit are on from the outset.
    return {{Command::Start, "開始(&S)", "", true},
            {Command::Continue, "続きから(&C)", "", false},
            {Command::Records, "記録(&R)…", "", false},
            {Command::Exit, "終了(&X)", "", true}};
}

std::vector<MenuItem> helpItems()
{
    return {{Command::HowToPlay, "遊び方(&H)…", "", true}, {Command::About, "バージョン情報(&A)…", "", true}};
}

std::vector<MenuItem> settingsItems()
{
    // The data change also starts greyed until the title screen enables it.
    std::vector<MenuItem> items{{Command::ScreenMode, "フルスクリーン/ウィンドウ切り替え(&F)", "Alt+Enter", true},
                                {Command::ChangeData, "データ変更(&D)", "", false}};
    // Example: factor 2 gives the item "ウィンドウサイズ ×2(&2)", with 2 as its access key.
    for (int factor = 1; factor <= tovi::shell::kWindowSizeCount; ++factor) {
        const std::string n = std::to_string(factor);
        items.push_back({tovi::shell::windowSizeCommand(factor), "ウィンドウサイズ ×" + n + "(&" + n + ")", "", true});
    }
    // One name for each step from 0 to kVolumeSteps; with five initializers, this compiles only
    // while kVolumeSteps is at least 4.
    static constexpr const char* kSteps[tovi::shell::kVolumeSteps + 1] = {"切", "小", "中", "大", "最大"};
    // Music and effects each get one item for every step, music first, with the commands taken
    // from the two functions.
    for (const auto& [command, name] :
         {std::pair{&tovi::shell::musicVolumeCommand, "音楽"}, std::pair{&tovi::shell::effectVolumeCommand, "効果音"}})
        for (int step = 0; step <= tovi::shell::kVolumeSteps; ++step)
            items.push_back({command(step), std::string(name) + "の音量: " + kSteps[step], "", true});
    items.push_back({Command::KeyHints, "キー表示を常に出す(&K)", "", true});
    return items;
}

} // namespace

tovi::shell::WindowSetup gameWindow(std::string title, tovi::shell::DeviceKind device)
{
    tovi::shell::WindowSetup setup;
    setup.title = std::move(title);
    setup.desktopId = KERBLOOM_GAME_ID;
    setup.icon = {kWindowIcon, kWindowIcon + kWindowIcon_size};
    setup.width = content::kScreenWidth;
    setup.height = content::kScreenHeight;
    setup.menu = {MenuPopup{"ゲーム(&G)", gameItems()}, MenuPopup{"設定(&O)", settingsItems()},
                  MenuPopup{"ヘルプ(&H)", helpItems()}};
    // Alt+Enter sends the same command as the screen-mode item, whose label shows this shortcut.
    setup.accelerators = {{tovi::shell::vk::Return, {.alt = true}, Command::ScreenMode}};
    setup.startupText = kStartupText;
    setup.pauseText = kPauseText;
    setup.device = device;
    return setup;
}

} // namespace kerbloom
