// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A window's menu bar: pop-ups of items with command identifiers. The texts
// carry "&" before the mnemonic letter. The shell draws and works it; the
// program enables and greys items.
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tovi::dx {

struct MenuItem {
    int id = 0;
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

    // The program's menu resources by identifier (the game's is 101); null
    // for an unknown identifier.
    static std::unique_ptr<Menu> load(int resourceId);

    // Returns false when no item has that identifier.
    bool enableItem(int id, bool enabled);
    bool isEnabled(int id) const;
    // Returns false when no item has that identifier.
    bool checkItem(int id, bool checked);
    bool isChecked(int id) const;
    const MenuItem* find(int id) const;
    const std::vector<MenuPopup>& popups() const { return popups_; }

private:
    MenuItem* findItem(int id);

    std::vector<MenuPopup> popups_;
};

// An accelerator: a key with modifiers that becomes a menu command.
struct Accelerator {
    int key = 0; // virtual-key code
    bool alt = false;
    bool ctrl = false;
    bool shift = false;
    int command = 0;
};

// The program's accelerator tables by identifier (the game's is 101);
// nullopt for an unknown identifier.
std::optional<std::vector<Accelerator>> loadAccelerators(int resourceId);

// Menu identifiers of the game.
inline constexpr int kGameMenu = 101;
inline constexpr int kGameAccelerators = 101;
inline constexpr int kCommandStart = 40001;
inline constexpr int kCommandExit = 40002;
inline constexpr int kCommandScreenMode = 40003;
inline constexpr int kCommandChangeData = 40004;

// Window sizes: the game area at 1, 2 or 3 times its size, offered only
// where they fit the desktop.
inline constexpr int kCommandWindowSize1 = 40011;
inline constexpr int kWindowSizeCount = 3;
inline constexpr int windowSizeCommand(int factor)
{
    return kCommandWindowSize1 + factor - 1;
}
// The factor a command asks for, 0 for other commands.
inline constexpr int windowSizeFactor(int command)
{
    const int factor = command - kCommandWindowSize1 + 1;
    return factor >= 1 && factor <= kWindowSizeCount ? factor : 0;
}

// The player's comforts beyond the game's first menu: continuing a data set
// where it was left, the loudness of music and effects (off and four steps,
// the chosen one ticked) and key labels on the cover for the whole play.
inline constexpr int kCommandContinue = 40101;
inline constexpr int kVolumeSteps = 4;
inline constexpr int kCommandMusicVolume = 40110;  // + step 0 … kVolumeSteps
inline constexpr int kCommandEffectVolume = 40120; // + step 0 … kVolumeSteps
inline constexpr int kCommandKeyHints = 40130;

} // namespace tovi::dx
