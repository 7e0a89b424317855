// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "shell/Menu.h"
#include "shell/MenuBar.h"
#include "shell/SdlDevice.h"
#include "shell/UiPainter.h"
#include "shell/VirtualKey.h"

using namespace tovi::dx;

namespace {

TEST(Menu, GameMenuHasItsTwoPopupsWithDataChangeGreyed)
{
    const auto menu = Menu::load(kGameMenu);
    ASSERT_TRUE(menu);
    ASSERT_EQ(menu->popups().size(), 2u);
    EXPECT_EQ(menu->popups()[0].title, "ゲーム(&G)");
    EXPECT_EQ(menu->find(kCommandStart)->text, "開始(&S)");
    EXPECT_EQ(menu->find(kCommandExit)->text, "終了(&X)");
    EXPECT_EQ(menu->popups()[1].title, "設定(&O)");
    EXPECT_EQ(menu->find(kCommandScreenMode)->shortcut, "Alt+Enter");
    EXPECT_EQ(menu->find(kCommandChangeData)->text, "データ変更(&D)");
    EXPECT_FALSE(menu->isEnabled(kCommandChangeData));
    EXPECT_TRUE(menu->isEnabled(kCommandScreenMode));
    EXPECT_FALSE(Menu::load(999));
}

TEST(Menu, ComfortItemsFollowTheGamesOwnAndCanBeTicked)
{
    const auto menu = Menu::load(kGameMenu);
    EXPECT_EQ(menu->popups()[0].items[1].id, kCommandContinue);
    EXPECT_EQ(menu->find(kCommandContinue)->text, "続きから(&C)");
    EXPECT_FALSE(menu->isEnabled(kCommandContinue));
    EXPECT_EQ(menu->popups()[1].items[1].id, kCommandChangeData);
    EXPECT_EQ(menu->find(kCommandMusicVolume)->text, "音楽の音量: 切");
    EXPECT_EQ(menu->find(kCommandEffectVolume + kVolumeSteps)->text, "効果音の音量: 最大");
    EXPECT_TRUE(menu->isEnabled(kCommandKeyHints));
    EXPECT_FALSE(menu->isChecked(kCommandKeyHints));
    EXPECT_TRUE(menu->checkItem(kCommandKeyHints, true));
    EXPECT_TRUE(menu->isChecked(kCommandKeyHints));
    EXPECT_FALSE(menu->checkItem(12345, true));
}

TEST(Menu, ItemsCanBeEnabledAndGreyed)
{
    const auto menu = Menu::load(kGameMenu);
    EXPECT_TRUE(menu->enableItem(kCommandChangeData, true));
    EXPECT_TRUE(menu->isEnabled(kCommandChangeData));
    EXPECT_TRUE(menu->enableItem(kCommandChangeData, false));
    EXPECT_FALSE(menu->isEnabled(kCommandChangeData));
    EXPECT_FALSE(menu->enableItem(12345, true));
}

TEST(Menu, GameAcceleratorIsAltReturnForTheScreenMode)
{
    const auto table = loadAccelerators(kGameAccelerators);
    ASSERT_TRUE(table);
    ASSERT_EQ(table->size(), 1u);
    EXPECT_EQ((*table)[0].key, vk::Return);
    EXPECT_TRUE((*table)[0].alt);
    EXPECT_EQ((*table)[0].command, kCommandScreenMode);
    EXPECT_FALSE(loadAccelerators(7));
}

TEST(Mnemonic, MarkIsHiddenAndItsLetterFound)
{
    size_t at = 0;
    EXPECT_EQ(stripMnemonic("開始(&S)", &at), "開始(S)");
    EXPECT_EQ(at, std::string("開始(").size());
    EXPECT_EQ(mnemonicKey("設定(&o)"), 'O');
    EXPECT_EQ(mnemonicKey("plain"), 0);
    EXPECT_EQ(stripMnemonic("a&&b", &at), "a&b");
    EXPECT_EQ(at, std::string::npos);
}

class MenuBarTest : public ::testing::Test {
protected:
    std::unique_ptr<SdlDevice> device = SdlDevice::offscreen(640, 480);
    UiPainter painter{*device};
    std::unique_ptr<Menu> menu = Menu::load(kGameMenu);
    MenuBar bar{*menu, painter};

    // The middle of pop-up p's title and of item i in the open pop-up.
    int titleX(int p)
    {
        int x = 2;
        for (int i = 0; i < p; ++i)
            x += painter.labelWidth(menu->popups()[i].title) + 16;
        return x + 8;
    }
    int itemY(int i) { return bar.height() + 2 + i * bar.height() + bar.height() / 2; }
};

TEST_F(MenuBarTest, F10ArrowsAndEnterChooseAnItem)
{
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
    EXPECT_EQ(out.command, kCommandScreenMode);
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
    EXPECT_EQ(out.command, 0);
    EXPECT_EQ(bar.state(), MenuBar::State::Open);
    menu->enableItem(kCommandChangeData, true);
    out = bar.keyDown(vk::Return, false);
    EXPECT_EQ(out.command, kCommandChangeData);
}

TEST_F(MenuBarTest, AltAloneSelectsTheBarAndEscBacksOut)
{
    EXPECT_TRUE(bar.keyDown(vk::Menu, true).consumed);
    EXPECT_EQ(bar.state(), MenuBar::State::Closed);
    EXPECT_TRUE(bar.keyUp(vk::Menu).entered);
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
    bar.keyDown(vk::Menu, true);
    bar.cancelAlt(); // Alt+Return went to the accelerator
    EXPECT_FALSE(bar.keyUp(vk::Menu).entered);
    EXPECT_EQ(bar.state(), MenuBar::State::Closed);
    EXPECT_FALSE(bar.keyDown('Q', true).consumed);
    const auto out = bar.keyDown('O', true);
    EXPECT_TRUE(out.entered);
    EXPECT_EQ(bar.state(), MenuBar::State::Open);
    EXPECT_EQ(bar.popup(), 1);
    EXPECT_EQ(bar.keyDown('F', false).command, kCommandScreenMode);
}

TEST_F(MenuBarTest, MouseOpensPopupsAndClicksItems)
{
    EXPECT_FALSE(bar.mouseDown(300, bar.height() + 50).consumed) << "below a closed bar is the game's";
    auto out = bar.mouseDown(titleX(0), 5);
    EXPECT_TRUE(out.entered);
    EXPECT_EQ(bar.popup(), 0);
    bar.mouseMove(titleX(1), 5);
    EXPECT_EQ(bar.popup(), 1);
    bar.mouseMove(titleX(1) + 10, itemY(1));
    EXPECT_EQ(bar.item(), 1);
    EXPECT_EQ(bar.mouseDown(titleX(1) + 10, itemY(1)).command, 0) << "greyed";
    out = bar.mouseDown(titleX(1) + 10, itemY(0));
    EXPECT_EQ(out.command, kCommandScreenMode);
    EXPECT_TRUE(out.left);
}

TEST_F(MenuBarTest, ClickingOutsideOrOnTheOpenTitleCloses)
{
    bar.mouseDown(titleX(0), 5);
    EXPECT_TRUE(bar.mouseDown(600, 400).left);
    bar.mouseDown(titleX(0), 5);
    EXPECT_TRUE(bar.mouseDown(titleX(0), 5).left);
    EXPECT_EQ(bar.state(), MenuBar::State::Closed);
}

} // namespace
