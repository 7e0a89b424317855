// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/MenuBar.h"

#include <algorithm>

#include "shell/ModalDialog.h"
#include "shell/UiPainter.h"
#include "shell/VirtualKey.h"

namespace tovi::shell {

namespace {
// Titles get 8 pixels on each side, and rows get kItemPadding above and below the text.
// kItemIndent is both the tick column at the left and the margin right of a shortcut. kShortcutGap
// is the least space between a label and its shortcut.
constexpr int kTitlePadding = 8;
constexpr int kItemPadding = 4;
constexpr int kItemIndent = 20;
constexpr int kShortcutGap = 32;
constexpr const char* kTick = "✓";

// Half-open: right and bottom are excluded, so two titles that touch never both match a point.
bool inside(const Rect& r, int x, int y)
{
    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}
} // namespace

MenuBar::MenuBar(Menu& menu, UiPainter& painter) : menu_(menu), painter_(painter) {}

int MenuBar::height() const
{
    return painter_.lineHeight() + 2 * kItemPadding;
}

// Recomputed on each call from the painter's measures. Titles abut from x = 2, so titles 40 and 60
// wide lie at [2, 42) and [42, 102). Pop-up rows come only while Open with popup_ in range. They
// are as wide as the widest label plus any shortcut and gap, plus two indents, and they start 2
// pixels below the bar.
MenuBar::Layout MenuBar::layout() const
{
    Layout l;
    const auto& popups = menu_.popups();
    int x = 2;
    for (const auto& p : popups) {
        const int w = painter_.labelWidth(p.title) + 2 * kTitlePadding;
        l.titles.push_back({x, 0, x + w, height()});
        x += w;
    }
    if (state_ != State::Open || popup_ < 0 || popup_ >= static_cast<int>(popups.size()))
        return l;
    const auto& items = popups[static_cast<size_t>(popup_)].items;
    int width = 0;
    for (const auto& item : items) {
        const int shortcut = item.shortcut.empty() ? 0 : kShortcutGap + painter_.textWidth(item.shortcut);
        width = std::max(width, painter_.labelWidth(item.text) + shortcut);
    }
    const int itemHeight = painter_.lineHeight() + 2 * kItemPadding;
    const int left = l.titles[static_cast<size_t>(popup_)].left;
    int y = height() + 2;
    for (size_t i = 0; i < items.size(); ++i, y += itemHeight)
        l.items.push_back({left + 2, y, left + 2 + width + 2 * kItemIndent, y + itemHeight});
    l.box = {left, height(), left + width + 2 * kItemIndent + 4, y + 2};
    return l;
}

int MenuBar::titleAt(const Layout& l, int x, int y) const
{
    for (size_t i = 0; i < l.titles.size(); ++i)
        if (inside(l.titles[i], x, y))
            return static_cast<int>(i);
    return -1;
}

int MenuBar::itemAt(const Layout& l, int x, int y) const
{
    for (size_t i = 0; i < l.items.size(); ++i)
        if (inside(l.items[i], x, y))
            return static_cast<int>(i);
    return -1;
}

// The whole bar band counts at any x, even right of the last title.
bool MenuBar::contains(int x, int y) const
{
    if (y >= 0 && y < height())
        return true;
    return state_ == State::Open && inside(layout().box, x, y);
}

MenuBar::Outcome MenuBar::enter(State state, int popup)
{
    Outcome out;
    // Only a change out of Closed counts as entering the loop; going from Selected to Open does
    // not.
    out.entered = state_ == State::Closed;
    out.consumed = out.changed = true;
    state_ = state;
    popup_ = popup;
    item_ = -1;
    return out;
}

MenuBar::Outcome MenuBar::close()
{
    Outcome out;
    // Disarms Alt even when already closed; a closed bar returns an outcome that consumes nothing.
    altAlone_ = false;
    if (state_ == State::Closed)
        return out;
    state_ = State::Closed;
    item_ = -1;
    out.consumed = out.changed = out.left = true;
    return out;
}

MenuBar::Outcome MenuBar::choose()
{
    const auto& items = menu_.popups()[static_cast<size_t>(popup_)].items;
    // An empty spot or a disabled item consumes the input but keeps the pop-up open. Otherwise the
    // bar closes first, so the outcome carries both left and the command.
    if (item_ < 0 || item_ >= static_cast<int>(items.size()) || !items[static_cast<size_t>(item_)].enabled)
        return {true};
    const Command command = items[static_cast<size_t>(item_)].id;
    Outcome out = close();
    out.command = command;
    return out;
}

int MenuBar::popupByMnemonic(int key) const
{
    const auto& popups = menu_.popups();
    for (size_t i = 0; i < popups.size(); ++i)
        if (key != 0 && mnemonicKey(popups[i].title) == key)
            return static_cast<int>(i);
    return -1;
}

void MenuBar::moveItem(int step)
{
    const int n = static_cast<int>(menu_.popups()[static_cast<size_t>(popup_)].items.size());
    if (n == 0)
        return;
    // Wraps both ways: with 5 items, Up from item 0 gives (0 - 1 + 5) % 5 = 4. With nothing
    // highlighted, Down picks the first item and Up the last.
    item_ = item_ < 0 ? (step > 0 ? 0 : n - 1) : (item_ + step + n) % n;
}

MenuBar::Outcome MenuBar::keyDown(int key, bool alt)
{
    if (state_ == State::Selected)
        return keyOnBar(key);
    if (state_ == State::Open)
        return keyInPopup(key);
    if (key == vk::F10)
        return enter(State::Selected, 0);
    if (key == vk::Alt) {
        // Arms the lone-Alt toggle; any other key before the release disarms it below.
        altAlone_ = true;
        return {true};
    }
    altAlone_ = false;
    const int p = alt ? popupByMnemonic(key) : -1;
    if (p < 0)
        return {};
    Outcome out = enter(State::Open, p);
    item_ = 0;
    return out;
}

MenuBar::Outcome MenuBar::keyUp(int key)
{
    if (key == vk::Alt && altAlone_) {
        altAlone_ = false;
        // A lone Alt opens the bar on its first title when it was closed and closes it otherwise.
        return state_ == State::Closed ? enter(State::Selected, 0) : close();
    }
    // While the bar is selected or open, every key release is consumed.
    return {state_ != State::Closed};
}

MenuBar::Outcome MenuBar::keyOnBar(int key)
{
    const int n = static_cast<int>(menu_.popups().size());
    // Consumed and needing redraw, in field order: consumed, entered, left, command, changed.
    Outcome out{true, false, false, std::nullopt, true};
    switch (key) {
    case vk::Left:
        popup_ = (popup_ + n - 1) % n;
        return out;
    case vk::Right:
        popup_ = (popup_ + 1) % n;
        return out;
    case vk::Up:
    case vk::Down:
    case vk::Return:
        // These keys open the lit title's pop-up with its first item highlighted.
        state_ = State::Open;
        item_ = 0;
        return out;
    case vk::Escape:
    case vk::F10:
        return close();
    case vk::Alt:
        altAlone_ = true;
        return {true};
    default:
        break;
    }
    // On the bar, a mnemonic needs no Alt.
    if (const int p = popupByMnemonic(key); p >= 0) {
        popup_ = p;
        state_ = State::Open;
        item_ = 0;
        return out;
    }
    return {true};
}

MenuBar::Outcome MenuBar::keyInPopup(int key)
{
    const int n = static_cast<int>(menu_.popups().size());
    Outcome out{true, false, false, std::nullopt, true};
    switch (key) {
    case vk::Up:
        moveItem(-1);
        return out;
    case vk::Down:
        moveItem(1);
        return out;
    case vk::Left:
        popup_ = (popup_ + n - 1) % n;
        item_ = 0;
        return out;
    case vk::Right:
        popup_ = (popup_ + 1) % n;
        item_ = 0;
        return out;
    case vk::Return:
        return choose();
    case vk::Escape:
        // Esc steps back from the pop-up to the bar, keeping the title lit.
        state_ = State::Selected;
        item_ = -1;
        return out;
    case vk::F10:
        return close();
    case vk::Alt:
        altAlone_ = true;
        return {true};
    default:
        break;
    }
    const auto& items = menu_.popups()[static_cast<size_t>(popup_)].items;
    for (size_t i = 0; i < items.size(); ++i)
        if (mnemonicKey(items[i].text) == key) {
            item_ = static_cast<int>(i);
            return choose();
        }
    return {true};
}

MenuBar::Outcome MenuBar::mouseDown(int x, int y)
{
    const Layout l = layout();
    if (const int t = titleAt(l, x, y); t >= 0) {
        // Clicking the open pop-up's own title closes it; any other title opens that pop-up.
        if (state_ == State::Open && popup_ == t)
            return close();
        return enter(State::Open, t);
    }
    if (state_ == State::Open && inside(l.box, x, y)) {
        // A click on the frame rather than a row leaves item_ at -1, so choose consumes it without
        // closing.
        item_ = itemAt(l, x, y);
        return choose();
    }
    // A click elsewhere while selected or open closes the bar and is consumed.
    if (state_ != State::Closed)
        return close();
    return {y >= 0 && y < height()};
}

MenuBar::Outcome MenuBar::mouseMove(int x, int y)
{
    if (state_ != State::Open)
        return {contains(x, y)};
    const Layout l = layout();
    Outcome out{contains(x, y)};
    // Hovering another title switches pop-ups while open. Over the box, only a different row asks
    // for redraw; outside it, the last row stays highlighted.
    if (const int t = titleAt(l, x, y); t >= 0 && t != popup_) {
        popup_ = t;
        item_ = -1;
        out.changed = true;
    } else if (inside(l.box, x, y)) {
        const int i = itemAt(l, x, y);
        out.changed = i != item_;
        item_ = i;
    }
    return out;
}

void MenuBar::paint(UiPainter& p, int width)
{
    const Layout l = layout();
    p.fillRect({0, 0, width, height()}, ui::kFace);
    p.fillRect({0, height() - 1, width, height()}, ui::kBorder);
    const auto& popups = menu_.popups();
    for (size_t i = 0; i < popups.size(); ++i) {
        // A title is lit both while Selected and while Open.
        const bool lit = state_ != State::Closed && static_cast<int>(i) == popup_;
        if (lit)
            p.fillRect(l.titles[i], ui::kHighlight);
        p.drawLabel(popups[i].title, l.titles[i].left + kTitlePadding, kItemPadding,
                    lit ? ui::kHighlightText : ui::kText);
    }
    if (state_ != State::Open)
        return;
    p.fillRect(l.box, ui::kFace);
    p.frameRect(l.box, ui::kBorder);
    const auto& items = popups[static_cast<size_t>(popup_)].items;
    for (size_t i = 0; i < items.size(); ++i) {
        const Rect& r = l.items[i];
        const bool lit = static_cast<int>(i) == item_;
        if (lit)
            p.fillRect(r, ui::kHighlight);
        // A disabled item is drawn grey even when highlighted.
        const Colour colour = !items[i].enabled ? ui::kGreyText : lit ? ui::kHighlightText : ui::kText;
        if (items[i].checked)
            p.drawText(kTick, r.left + (kItemIndent - p.textWidth(kTick)) / 2, r.top + kItemPadding, colour);
        p.drawLabel(items[i].text, r.left + kItemIndent, r.top + kItemPadding, colour);
        if (!items[i].shortcut.empty())
            p.drawText(items[i].shortcut, r.right - kItemIndent - p.textWidth(items[i].shortcut), r.top + kItemPadding,
                       colour);
    }
}

} // namespace tovi::shell
