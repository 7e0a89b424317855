// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Works a Menu as a menu bar: the mouse, F10 or Alt, arrows, Enter, Esc and
// the mnemonic letters. It only decides; the application reacts to the
// outcome (menu loop entered or left, a command chosen).
#include <optional>
#include <vector>

#include "shell/Device.h"
#include "shell/Menu.h"

namespace tovi::shell {

class UiPainter;

class MenuBar {
public:
    enum class State { Closed, Selected, Open };

    struct Outcome {
        bool consumed = false;
        bool entered = false;                          // the menu loop began
        bool left = false;                             // the menu loop ended
        std::optional<Command> command = std::nullopt; // chosen item, after the loop ended
        bool changed = false;                          // needs drawing again
    };

    MenuBar(Menu& menu, UiPainter& painter);

    int height() const;
    State state() const { return state_; }
    int popup() const { return popup_; }
    int item() const { return item_; }

    // Coordinates relative to the bar's top-left.
    Outcome keyDown(int key, bool alt);
    Outcome keyUp(int key);
    Outcome mouseDown(int x, int y);
    Outcome mouseMove(int x, int y);
    Outcome close();
    // Alt was part of a combination (an accelerator): its release opens nothing.
    void cancelAlt() { altAlone_ = false; }
    // Whether (x, y) is on the bar or on the open pop-up.
    bool contains(int x, int y) const;
    // Where pop-up p's title lies, and item i of the open pop-up.
    Rect titleRect(int p) const { return layout().titles.at(p); }
    Rect itemRect(int i) const { return layout().items.at(i); }

    void paint(UiPainter& painter, int width);

private:
    struct Layout {
        std::vector<Rect> titles;
        Rect box;
        std::vector<Rect> items;
    };
    Layout layout() const;
    int titleAt(const Layout& l, int x, int y) const;
    int itemAt(const Layout& l, int x, int y) const;
    Outcome enter(State state, int popup);
    Outcome choose();
    Outcome keyInPopup(int key);
    Outcome keyOnBar(int key);
    void moveItem(int step);
    int popupByMnemonic(int key) const;

    Menu& menu_;
    UiPainter& painter_;
    State state_ = State::Closed;
    int popup_ = 0;
    int item_ = -1;
    bool altAlone_ = false;
};

} // namespace tovi::shell
