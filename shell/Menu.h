// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A window's menu bar: pop-ups of items with command identifiers. The texts
// carry "&" before the mnemonic letter. The program gives the items; the
// shell draws and works the bar, greys the window sizes that do not fit, and
// the program enables and greys the rest.
#include <string>
#include <vector>

#include "shell/Command.h"
#include "shell/KeyEvent.h"

namespace tovi::shell {

struct MenuItem {
    Command id{};
    std::string text;
    std::string shortcut; // shown right-aligned, e.g. "Alt+Enter"
    bool enabled = true;
    bool checked = false; // shown with a tick
};

struct MenuPopup {
    std::string title;
    std::vector<MenuItem> items;
};

class Menu {
public:
    explicit Menu(std::vector<MenuPopup> popups);

    // Returns false when no item has that identifier.
    bool enableItem(Command id, bool enabled);
    bool isEnabled(Command id) const;
    // Returns false when no item has that identifier.
    bool checkItem(Command id, bool checked);
    bool isChecked(Command id) const;
    const MenuItem* find(Command id) const;
    const std::vector<MenuPopup>& popups() const { return popups_; }

private:
    MenuItem* findItem(Command id);

    std::vector<MenuPopup> popups_;
};

// An accelerator: a key with modifiers that becomes a menu command.
struct Accelerator {
    int key = 0; // virtual-key code
    KeyModifiers modifiers;
    Command command{};
};

// Window sizes: the game area at 1, 2 or 3 times its size, offered only
// where they fit the desktop.
inline constexpr int kWindowSizeCount = 3;
// The player's loudness of music and effects: off and four steps.
inline constexpr int kVolumeSteps = 4;

inline constexpr Command windowSizeCommand(int factor)
{
    return Command(static_cast<int>(Command::WindowSize1) + factor - 1);
}
// The factor a command asks for, 0 for other commands.
inline constexpr int windowSizeFactor(Command command)
{
    const int factor = static_cast<int>(command) - static_cast<int>(Command::WindowSize1) + 1;
    return factor >= 1 && factor <= kWindowSizeCount ? factor : 0;
}
inline constexpr Command musicVolumeCommand(int step)
{
    return Command(static_cast<int>(Command::MusicVolume) + step);
}
inline constexpr Command effectVolumeCommand(int step)
{
    return Command(static_cast<int>(Command::EffectVolume) + step);
}
// The step a loudness command of the range from `first` chooses, -1 for
// other commands.
inline constexpr int volumeStep(Command command, Command first)
{
    const int step = static_cast<int>(command) - static_cast<int>(first);
    return step >= 0 && step <= kVolumeSteps ? step : -1;
}

} // namespace tovi::shell
