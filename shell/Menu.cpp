// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/Menu.h"

namespace tovi::shell {

Menu::Menu(std::vector<MenuPopup> popups) : popups_(std::move(popups)) {}

MenuItem* Menu::findItem(Command id)
{
    // Searches every pop-up in order; for a duplicated identifier the first item wins. nullptr
    // when none matches.
    for (auto& popup : popups_)
        for (auto& item : popup.items)
            if (item.id == id)
                return &item;
    return nullptr;
}

const MenuItem* Menu::find(Command id) const
{
    // Reuses the non-const search; the const result keeps callers of find from changing the item.
    return const_cast<Menu*>(this)->findItem(id);
}

bool Menu::enableItem(Command id, bool enabled)
{
    MenuItem* item = findItem(id);
    // An unknown identifier leaves every item unchanged.
    if (item == nullptr)
        return false;
    item->enabled = enabled;
    return true;
}

bool Menu::checkItem(Command id, bool checked)
{
    MenuItem* item = findItem(id);
    if (item == nullptr)
        return false;
    item->checked = checked;
    return true;
}

bool Menu::isChecked(Command id) const
{
    const MenuItem* item = find(id);
    // An unknown identifier reads as not checked, and likewise as not enabled in isEnabled.
    return item != nullptr && item->checked;
}

bool Menu::isEnabled(Command id) const
{
    const MenuItem* item = find(id);
    return item != nullptr && item->enabled;
}

} // namespace tovi::shell
