// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's window as the shell is asked to make it: its menus, in their
// order and with their starting states, its accelerator and its texts.
#include <gtest/gtest.h>

#include "content/Screen.h"
#include "game/app/GameWindow.h"
#include "shell/VirtualKey.h"

namespace {

using tovi::shell::Command;
using tovi::shell::Menu;

TEST(GameWindow, ThreeMenusWithTheirItemsInOrderAndTheTitleScreenItemsGreyed)
{
    // The window takes the game's screen size; the argument is its title.
    const tovi::shell::WindowSetup setup = kerbloom::gameWindow("t");
    EXPECT_EQ(setup.width, content::kScreenWidth);
    EXPECT_EQ(setup.height, content::kScreenHeight);
    // Menu reads the setup's menu for its popups, lookup by command and enabled and checked
    // states.
    const Menu menu(setup.menu);
    ASSERT_EQ(menu.popups().size(), 3u);
    EXPECT_EQ(menu.popups()[0].title, "ゲーム(&G)");
    EXPECT_EQ(menu.popups()[1].title, "設定(&O)");
    EXPECT_EQ(menu.popups()[2].title, "ヘルプ(&H)");
    using Items = std::vector<std::pair<Command, std::string>>;
    const Items gameItems{{Command::Start, "開始(&S)"},
                          {Command::Continue, "続きから(&C)"},
                          {Command::Records, "記録(&R)…"},
                          {Command::Exit, "終了(&X)"}};
    const Items helpItems{{Command::HowToPlay, "遊び方(&H)…"}, {Command::About, "バージョン情報(&A)…"}};
    // The game and help popups are checked in full, count included. The settings popup has more
    // items after its first two, and the next test finds those by command.
    for (const auto& [popup, items] : {std::pair{0, gameItems}, std::pair{2, helpItems}}) {
        ASSERT_EQ(menu.popups()[popup].items.size(), items.size());
        for (size_t i = 0; i < items.size(); ++i) {
            EXPECT_EQ(menu.popups()[popup].items[i].id, items[i].first);
            EXPECT_EQ(menu.popups()[popup].items[i].text, items[i].second);
        }
    }
    EXPECT_EQ(menu.popups()[1].items[0].id, Command::ScreenMode);
    EXPECT_EQ(menu.find(Command::ScreenMode)->text, "フルスクリーン/ウィンドウ切り替え(&F)");
    EXPECT_EQ(menu.find(Command::ScreenMode)->shortcut, "Alt+Enter");
    EXPECT_EQ(menu.popups()[1].items[1].id, Command::ChangeData);
    EXPECT_EQ(menu.find(Command::ChangeData)->text, "データ変更(&D)");
    // At creation Continue, Records and ChangeData are greyed. The game enables ChangeData only
    // once the title waits for Space.
    for (const Command greyed : {Command::Continue, Command::Records, Command::ChangeData})
        EXPECT_FALSE(menu.isEnabled(greyed));
    for (const Command usable :
         {Command::Start, Command::Exit, Command::ScreenMode, Command::KeyHints, Command::HowToPlay, Command::About})
        EXPECT_TRUE(menu.isEnabled(usable));
}

TEST(GameWindow, WindowSizesLoudnessAndKeyHintsFollowInTheSettings)
{
    const Menu menu(kerbloom::gameWindow("t").menu);
    // The MusicVolume item reads off, and the effect volume's top step, kVolumeSteps, reads
    // maximum.
    EXPECT_EQ(menu.find(tovi::shell::windowSizeCommand(2))->text, "ウィンドウサイズ ×2(&2)");
    EXPECT_EQ(menu.find(Command::MusicVolume)->text, "音楽の音量: 切");
    EXPECT_EQ(menu.find(tovi::shell::effectVolumeCommand(tovi::shell::kVolumeSteps))->text, "効果音の音量: 最大");
    EXPECT_EQ(menu.find(Command::KeyHints)->text, "キー表示を常に出す(&K)");
    // KeyHints starts unchecked.
    EXPECT_FALSE(menu.isChecked(Command::KeyHints));
}

TEST(GameWindow, AltReturnSwitchesTheScreenModeAndTheTextsAreTheGames)
{
    const tovi::shell::WindowSetup setup = kerbloom::gameWindow("t");
    // Alt+Return is the only accelerator. It sends the same ScreenMode command as the menu item
    // whose shortcut reads Alt+Enter.
    ASSERT_EQ(setup.accelerators.size(), 1u);
    EXPECT_EQ(setup.accelerators[0].key, tovi::shell::vk::Return);
    EXPECT_EQ(setup.accelerators[0].modifiers, (tovi::shell::KeyModifiers{.alt = true}));
    EXPECT_EQ(setup.accelerators[0].command, Command::ScreenMode);
    // The texts shown while starting up and while paused.
    EXPECT_EQ(setup.startupText, "初期化中・・・");
    EXPECT_EQ(setup.pauseText, "一時停止中");
}

} // namespace
