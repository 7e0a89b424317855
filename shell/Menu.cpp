#include "shell/Menu.h"

#include "shell/VirtualKey.h"

namespace tovi::dx {
namespace {

std::vector<MenuItem> windowSizeItems()
{
    std::vector<MenuItem> items;
    for (int factor = 1; factor <= kWindowSizeCount; ++factor) {
        const std::string n = std::to_string(factor);
        items.push_back({windowSizeCommand(factor), "ウィンドウサイズ ×" + n + "(&" + n + ")", "", true});
    }
    return items;
}

} // namespace

Menu::Menu(std::vector<MenuPopup> popups) : popups_(std::move(popups)) {}

std::unique_ptr<Menu> Menu::load(int resourceId)
{
    if (resourceId != kGameMenu)
        return nullptr;
    // "データ変更" starts greyed: the game enables it while its title screen waits.
    std::vector<MenuItem> settings{{kCommandScreenMode, "フルスクリーン/ウィンドウ切り替え(&F)", "Alt+Enter", true}};
    const std::vector<MenuItem> sizes = windowSizeItems();
    settings.insert(settings.end(), sizes.begin(), sizes.end());
    settings.push_back({kCommandChangeData, "データ変更(&D)", "", false});
    return std::make_unique<Menu>(std::vector<MenuPopup>{
        {"ゲーム(&G)", {{kCommandStart, "開始(&S)", "", true}, {kCommandExit, "終了(&X)", "", true}}},
        {"設定(&O)", settings},
    });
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
