// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Dialog 102 "データファイル選択": the list "追加データ一覧" of add-on
// packages and the buttons "決定", "キャンセル" and "標準データを使用".
// "決定" stays disabled until the list's selection first changes; it or a
// double-click on an item decides for the selected item.
//
// Beside the list, the selected package's title picture, author and stage
// count; with no package at all, the folders where packages go and a button
// that makes the user's folder.
//
// Keys: Up, Down, Home, End, Page Up and Page Down move the selection while
// the list has the focus; Tab (Shift+Tab backwards) moves the focus; Enter
// presses the focused button (in the list: "決定"); Space presses a focused
// button; Esc cancels. The mouse selects, double-clicks, presses buttons and
// scrolls with the wheel, the scroll bar's arrows and its track.
#include <functional>
#include <string>
#include <vector>

#include "game/addon/PackageDetails.h"
#include "shell/ModalDialog.h"

namespace kerbloom {

class DataSelectDialog : public tovi::shell::ModalDialog {
public:
    // How the dialog ended; the values are the buttons' control numbers.
    enum Choice { Decide = 1001, Cancel = 1002, Standard = 1003 };
    // Not a way out: makes the first of the folders.
    static constexpr int kCreateFolder = 1004;
    static constexpr int kNoItem = -1;
    // The details of item i of the list.
    using Describe = std::function<PackageDetails(int item)>;

    // folders: where packages are looked for, the user's own first.
    explicit DataSelectDialog(std::vector<std::string> names, Describe describe = {},
                              std::vector<std::string> folders = {});

    int clientWidth() const override { return kWidth; }
    int clientHeight() const override { return kHeight; }
    void paint(tovi::shell::DialogPainter& painter) override;
    void onKey(const tovi::shell::KeyEvent& event) override;
    void onMouseDown(int x, int y, int clicks) override;
    void onWheel(int steps) override;
    int cancelResult() const override { return Cancel; }

    int selected() const { return selected_; }
    int topRow() const { return top_; }
    bool decideEnabled() const { return buttons_[0].enabled; }
    // 0 for the list, 1 to 3 for the buttons in their order.
    int focus() const { return focus_; }
    const std::vector<std::string>& names() const { return names_; }
    const std::vector<tovi::shell::DialogButton>& buttons() const { return buttons_; }
    // The selected package's details; not readable when none is selected.
    const PackageDetails& details() const { return details_; }

    static constexpr int kWidth = 446;
    static constexpr int kHeight = 338;
    static constexpr int kRowHeight = 20;
    static constexpr int kVisibleRows = 9;
    static constexpr int kScrollBarWidth = 16;
    // The resource's places in dialog units, doubled: room for the 16-pixel face.
    static constexpr tovi::shell::Rect kListRect{30, 34, 216, 220};
    // The details beside the list; the title picture a quarter of its size.
    static constexpr tovi::shell::Rect kDetailRect{246, 14, 432, 278};
    static constexpr tovi::shell::Rect kPictureRect{259, 34, 419, 154};

private:
    void select(int item);
    void scrollTo(int row);
    bool scrollable() const { return itemCount() > kVisibleRows; }
    int itemCount() const { return static_cast<int>(names_.size()); }
    void decide();
    void press(const tovi::shell::DialogButton& button);
    void moveFocus(int step);
    void listKey(int key);
    void listClick(int x, int y, int clicks);
    void scrollBarClick(int y);
    tovi::shell::Rect thumbRect() const;
    tovi::shell::Rect rowsRect() const;
    void paintList(tovi::shell::DialogPainter& painter);
    void paintScrollBar(tovi::shell::DialogPainter& painter);
    void paintDetails(tovi::shell::DialogPainter& painter);
    void paintFolders(tovi::shell::DialogPainter& painter);
    void createFolder();

    std::vector<std::string> names_;
    std::vector<tovi::shell::DialogButton> buttons_;
    Describe describe_;
    std::vector<std::string> folders_;
    PackageDetails details_;
    int selected_ = kNoItem;
    int top_ = 0;
    int focus_ = 0;
};

} // namespace kerbloom
