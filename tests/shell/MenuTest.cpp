// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "game/app/GameWindow.h"
#include "shell/Menu.h"
#include "shell/MenuBar.h"
#include "shell/SdlDevice.h"
#include "shell/UiPainter.h"
#include "shell/VirtualKey.h"

using namespace tovi::shell;

namespace {

// The shell's own handling of a menu: ticks, enabling and greying by command.
TEST(Menu, ItemsCanBeTickedEnabledAndGreyedByCommand)
{
    // The menu is built from the game window's description, so the commands tested here must exist
    // in it.
    Menu menu(kerbloom::gameWindow("t").menu);
    EXPECT_TRUE(menu.checkItem(Command::KeyHints, true));
    EXPECT_TRUE(menu.isChecked(Command::KeyHints));
    EXPECT_TRUE(menu.enableItem(Command::ChangeData, true));
    EXPECT_TRUE(menu.isEnabled(Command::ChangeData));
    EXPECT_TRUE(menu.enableItem(Command::ChangeData, false));
    EXPECT_FALSE(menu.isEnabled(Command::ChangeData));
    // A command id that is in no item makes `enableItem` and `checkItem` return false instead of
    // acting.
    EXPECT_FALSE(menu.enableItem(Command(12345), true));
    EXPECT_FALSE(menu.checkItem(Command(12345), true));
}

TEST(Mnemonic, MarkIsHiddenAndItsLetterFound)
{
    // `at` receives the offset in bytes, not characters, of the marked letter within the stripped
    // text.
    size_t at = 0;
    EXPECT_EQ(stripMnemonic("開始(&S)", &at), "開始(S)");
    EXPECT_EQ(at, std::string("開始(").size());
    // A lower-case mnemonic letter is reported as its upper-case key code. Text without a mark
    // gives 0.
    EXPECT_EQ(mnemonicKey("設定(&o)"), 'O');
    EXPECT_EQ(mnemonicKey("plain"), 0);
    // "&&" stands for a literal ampersand, not a mark, so `at` is set to npos.
    EXPECT_EQ(stripMnemonic("a&&b", &at), "a&b");
    EXPECT_EQ(at, std::string::npos);
}

class MenuBarTest : public ::testing::Test {
protected:
    // Members are initialised in declaration order. `bar` is built from `*menu` and `painter`, and
    // `painter` from `*device`, so this order must be kept.
    std::unique_ptr<SdlDevice> device = SdlDevice::offscreen(640, 480);
    UiPainter painter{*device};
    std::unique_ptr<Menu> menu = std::make_unique<Menu>(kerbloom::gameWindow("").menu);
    MenuBar bar{*menu, painter};

    // The middle of pop-up p's title and of item i in the open pop-up.
    int titleX(int p) const { return middle(bar.titleRect(p).left, bar.titleRect(p).right); }
    int itemY(int i) const { return middle(bar.itemRect(i).top, bar.itemRect(i).bottom); }
    static int middle(int from, int to) { return (from + to) / 2; }
};

TEST_F(MenuBarTest, F10ArrowsAndEnterChooseAnItem)
{
    // F10 only selects the bar and Right moves to pop-up 1. Down opens it on item 0 (ScreenMode),
    // and Return returns that command and closes the bar.
    auto out = bar.keyDown(vk::F10, false);
    EXPECT_TRUE(out.entered);
    EXPECT_EQ(bar.state(), MenuBar::State::Selected);
    bar.keyDown(vk::Right, false);
    EXPECT_EQ(bar.popup(), 1);
    bar.keyDown(vk::Down, false);
    EXPECT_EQ(bar.state(), MenuBar::State::Open);
    EXPECT_EQ(bar.item(), 0);
    out = bar.keyDown(vk::Return, false);
    EXPECT_TRUE(out.left);
    EXPECT_EQ(out.command, Command::ScreenMode);
    EXPECT_EQ(bar.state(), MenuBar::State::Closed);
}

TEST_F(MenuBarTest, GreyedItemsCannotBeChosenUntilEnabled)
{
    bar.keyDown(vk::F10, false);
    bar.keyDown(vk::Right, false);
    bar.keyDown(vk::Up, false);   // opens on the first item
    bar.keyDown(vk::Down, false); // "データ変更"
    EXPECT_EQ(bar.item(), 1);
    auto out = bar.keyDown(vk::Return, false);
    // Item 1 (ChangeData) starts greyed, so Return yields no command and the pop-up stays open.
    // After `enableItem` the same Return yields it, with no other call on the bar.
    EXPECT_FALSE(out.command);
    EXPECT_EQ(bar.state(), MenuBar::State::Open);
    menu->enableItem(Command::ChangeData, true);
    out = bar.keyDown(vk::Return, false);
    EXPECT_EQ(out.command, Command::ChangeData);
}

TEST_F(MenuBarTest, AltAloneSelectsTheBarAndEscBacksOut)
{
    // An Alt press is consumed but selects nothing; only its release enters Selected. Esc steps
    // back one level each time: Open, then Selected, then Closed.
    EXPECT_TRUE(bar.keyDown(vk::Alt, true).consumed);
    EXPECT_EQ(bar.state(), MenuBar::State::Closed);
    EXPECT_TRUE(bar.keyUp(vk::Alt).entered);
    EXPECT_EQ(bar.state(), MenuBar::State::Selected);
    bar.keyDown(vk::Return, false);
    EXPECT_EQ(bar.state(), MenuBar::State::Open);
    bar.keyDown(vk::Escape, false);
    EXPECT_EQ(bar.state(), MenuBar::State::Selected);
    EXPECT_TRUE(bar.keyDown(vk::Escape, false).left);
    EXPECT_EQ(bar.state(), MenuBar::State::Closed);
}

TEST_F(MenuBarTest, AltCombinationsOpenNothingButMnemonicsOpenTheirPopup)
{
    bar.keyDown(vk::Alt, true);
    bar.cancelAlt(); // Alt+Return went to the accelerator
    EXPECT_FALSE(bar.keyUp(vk::Alt).entered);
    EXPECT_EQ(bar.state(), MenuBar::State::Closed);
    // Alt+Q matches no mnemonic and is passed on. Alt+O opens pop-up 1 directly, where a plain F
    // then picks ScreenMode by its letter.
    EXPECT_FALSE(bar.keyDown('Q', true).consumed);
    const auto out = bar.keyDown('O', true);
    EXPECT_TRUE(out.entered);
    EXPECT_EQ(bar.state(), MenuBar::State::Open);
    EXPECT_EQ(bar.popup(), 1);
    EXPECT_EQ(bar.keyDown('F', false).command, Command::ScreenMode);
}

TEST_F(MenuBarTest, MouseOpensPopupsAndClicksItems)
{
    // While the bar is closed, a click 50 pixels below it is not the menu's.
    EXPECT_FALSE(bar.mouseDown(300, bar.height() + 50).consumed) << "below a closed bar is the game's";
    auto out = bar.mouseDown(titleX(0), 5);
    EXPECT_TRUE(out.entered);
    EXPECT_EQ(bar.popup(), 0);
    // Once a pop-up is open, moving over another title switches pop-ups without a click.
    bar.mouseMove(titleX(1), 5);
    EXPECT_EQ(bar.popup(), 1);
    bar.mouseMove(titleX(1) + 10, itemY(1));
    EXPECT_EQ(bar.item(), 1);
    // The greyed item cannot be chosen by mouse either.
    EXPECT_FALSE(bar.mouseDown(titleX(1) + 10, itemY(1)).command) << "greyed";
    out = bar.mouseDown(titleX(1) + 10, itemY(0));
    EXPECT_EQ(out.command, Command::ScreenMode);
    EXPECT_TRUE(out.left);
}

TEST_F(MenuBarTest, ClickingOutsideOrOnTheOpenTitleCloses)
{
    bar.mouseDown(titleX(0), 5);
    // A click outside the menu, or on the title of the pop-up already open, closes the menu and
    // reports that it was left.
    EXPECT_TRUE(bar.mouseDown(600, 400).left);
    bar.mouseDown(titleX(0), 5);
    EXPECT_TRUE(bar.mouseDown(titleX(0), 5).left);
    EXPECT_EQ(bar.state(), MenuBar::State::Closed);
}

} // namespace
