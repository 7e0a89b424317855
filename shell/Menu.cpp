// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/Menu.h"

#include "shell/VirtualKey.h"

namespace tovi::dx {
namespace {

// The window sizes, after the game's own settings; greyed where they do not
// fit the desktop (App keeps them up to date).
void addWindowSizeItems(std::vector<MenuPopup>& popups)
{
    auto& settings = popups[1].items;
    for (int factor = 1; factor <= kWindowSizeCount; ++factor) {
        const std::string n = std::to_string(factor);
        settings.push_back({windowSizeCommand(factor), "ウィンドウサイズ ×" + n + "(&" + n + ")", "", true});
    }
}

// The player's comforts, added to the game's first menu in one place.
void addComfortItems(std::vector<MenuPopup>& popups)
{
    // Greyed like "データ変更": usable only while the title screen waits.
    auto& game = popups[0].items;
    game.insert(game.begin() + 1, {kCommandContinue, "続きから(&C)", "", false});
    auto& settings = popups[1].items;
    static constexpr const char* kSteps[kVolumeSteps + 1] = {"切", "小", "中", "大", "最大"};
    for (const auto& [first, name] :
         {std::pair{kCommandMusicVolume, "音楽"}, std::pair{kCommandEffectVolume, "効果音"}})
        for (int step = 0; step <= kVolumeSteps; ++step)
            settings.push_back({first + step, std::string(name) + "の音量: " + kSteps[step], "", true});
    settings.push_back({kCommandKeyHints, "キー表示を常に出す(&K)", "", true});
}

} // namespace

Menu::Menu(std::vector<MenuPopup> popups) : popups_(std::move(popups)) {}

std::unique_ptr<Menu> Menu::load(int resourceId)
{
    if (resourceId != kGameMenu)
        return nullptr;
    // "データ変更" starts greyed: the game enables it while its title screen waits.
    std::vector<MenuPopup> popups{
        {"ゲーム(&G)", {{kCommandStart, "開始(&S)", "", true}, {kCommandExit, "終了(&X)", "", true}}},
        {"設定(&O)",
         {{kCommandScreenMode, "フルスクリーン/ウィンドウ切り替え(&F)", "Alt+Enter", true},
          {kCommandChangeData, "データ変更(&D)", "", false}}},
    };
    addWindowSizeItems(popups);
    addComfortItems(popups);
    return std::make_unique<Menu>(std::move(popups));
}

MenuItem* Menu::findItem(int id)
{
    for (auto& popup : popups_)
        for (auto& item : popup.items)
            if (item.id == id)
                return &item;
    return nullptr;
}

const MenuItem* Menu::find(int id) const
{
    return const_cast<Menu*>(this)->findItem(id);
}

bool Menu::enableItem(int id, bool enabled)
{
    MenuItem* item = findItem(id);
    if (item == nullptr)
        return false;
    item->enabled = enabled;
    return true;
}

bool Menu::checkItem(int id, bool checked)
{
    MenuItem* item = findItem(id);
    if (item == nullptr)
        return false;
    item->checked = checked;
    return true;
}

bool Menu::isChecked(int id) const
{
    const MenuItem* item = find(id);
    return item != nullptr && item->checked;
}

bool Menu::isEnabled(int id) const
{
    const MenuItem* item = find(id);
    return item != nullptr && item->enabled;
}

std::optional<std::vector<Accelerator>> loadAccelerators(int resourceId)
{
    if (resourceId != kGameAccelerators)
        return std::nullopt;
    return std::vector<Accelerator>{{vk::Return, true, false, false, kCommandScreenMode}};
}

} // namespace tovi::dx
