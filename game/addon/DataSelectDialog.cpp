// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/addon/DataSelectDialog.h"

#include <algorithm>
#include <filesystem>

#include "content/PackageFile.h"
#include "shell/VirtualKey.h"

namespace kerbloom {

using tovi::shell::DialogButton;
using tovi::shell::DialogPainter;
using tovi::shell::Rect;
namespace ui = tovi::shell::ui;
namespace vk = tovi::shell::vk;

namespace {

constexpr const char* kListLabel = "追加データ一覧";
constexpr const char* kNoPackages = "追加データがありません。";
// Built at run time because it joins the package extension into the text.
const std::string kFoldersLabel = std::string("置き場所 (*.") + content::kPackageExtension + "):";
constexpr const char* kCreateLabel = "フォルダを作成";
constexpr const char* kCreatedLabel = "作成しました";
constexpr const char* kUnreadable = "読み込めません";
constexpr int kDetailInset = 13;
constexpr int kLineGap = 4;
constexpr int kArrowHeight = 16;
// Rows scrolled for each wheel step.
constexpr int kWheelRows = 3;
constexpr int kTextInset = 3;

// The text cut at a character boundary, with "…", so that it fits width.
std::string elided(DialogPainter& painter, const std::string& text, int width)
{
    // Text that already fits comes back unchanged.
    if (painter.textWidth(text) <= width)
        return text;
    std::string cut = text;
    while (!cut.empty()) {
        // UTF-8 continuation bytes (10xxxxxx) go first, then the lead byte, so each pass drops one
        // whole character. "日本" loses its last three bytes and becomes "日".
        while (!cut.empty() && (static_cast<unsigned char>(cut.back()) & 0xC0) == 0x80)
            cut.pop_back();
        if (!cut.empty())
            cut.pop_back();
        // Stops at the first length that fits with the ellipsis. If nothing fits, cut is empty and
        // only "…" is returned.
        if (painter.textWidth(cut + "…") <= width)
            break;
    }
    return cut + "…";
}

// The text in lines no wider than width, broken between characters (paths
// have no spaces to break at).
std::vector<std::string> wrapped(DialogPainter& painter, const std::string& text, int width)
{
    // Starts with one empty line, so empty text gives a single empty line.
    std::vector<std::string> lines(1);
    for (std::size_t at = 0; at < text.size();) {
        std::size_t next = at + 1;
        // next moves past the continuation bytes so that a character is never split.
        while (next < text.size() && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80)
            ++next;
        const std::string character = text.substr(at, next - at);
        // A new line starts only after a non-empty one, so a character wider than width still goes
        // on a line of its own.
        if (!lines.back().empty() && painter.textWidth(lines.back() + character) > width)
            lines.emplace_back();
        lines.back() += character;
        at = next;
    }
    return lines;
}

bool folderExists(const std::string& folder)
{
    std::error_code error;
    // Any error counts as no folder.
    return std::filesystem::is_directory(folder, error);
}

} // namespace

// Decide must stay first and disabled: select enables buttons_[0] and decideEnabled reads it.
// focus_ 1 to 3 names these buttons in this order.
DataSelectDialog::DataSelectDialog(std::vector<std::string> names, Describe describe, std::vector<std::string> folders)
    : ModalDialog("データファイル選択"),
      names_(std::move(names)), buttons_{{Decide, "決定", {14, 232, 116, 268}, false},
                                         {Cancel, "キャンセル", {130, 232, 232, 268}, true},
                                         {Standard, "標準データを使用", {48, 286, 196, 322}, true}},
      describe_(std::move(describe)), folders_(std::move(folders))
{
    // Only where there is nothing to choose and the user's folder is missing.
    if (names_.empty() && !folders_.empty() && !folders_.front().empty() && !folderExists(folders_.front()))
        buttons_.push_back({kCreateFolder, kCreateLabel, {259, 286, 419, 322}, true});
}

void DataSelectDialog::onKey(const tovi::shell::KeyEvent& event)
{
    const int key = event.key;
    const bool repeat = event.repeat;
    switch (key) {
    case vk::Escape:
        end(Cancel);
        return;
    case vk::Tab:
        moveFocus(event.modifiers.shift ? -1 : 1);
        return;
    case vk::Return:
        // Repeats are ignored, so a held key presses only once. In the list, Enter decides.
        if (!repeat)
            focus_ == 0 ? decide() : press(buttons_[focus_ - 1]);
        return;
    case vk::Space:
        // Space does nothing while the list has the focus.
        if (!repeat && focus_ > 0)
            press(buttons_[focus_ - 1]);
        return;
    default:
        break;
    }
    // The list takes the other keys when focused; otherwise the arrows move the focus among the
    // buttons.
    if (focus_ == 0)
        listKey(key);
    else if (key == vk::Left || key == vk::Up)
        moveFocus(-1);
    else if (key == vk::Right || key == vk::Down)
        moveFocus(1);
}

void DataSelectDialog::listKey(int key)
{
    if (names_.empty())
        return;
    const int last = itemCount() - 1;
    // A page moves 8 rows, one less than the 9 visible, so one row stays in view.
    const int page = kVisibleRows - 1;
    switch (key) {
    case vk::Up:
        // From kNoItem (-1), Up, Down, PageUp and PageDown all clamp into range. Down from -1
        // selects item 0.
        return select(std::max(selected_ - 1, 0));
    case vk::Down:
        return select(std::min(selected_ + 1, last));
    case vk::Home:
        return select(0);
    case vk::End:
        return select(last);
    case vk::PageUp:
        return select(std::max(selected_ - page, 0));
    case vk::PageDown:
        // With 20 items and item 15 selected, 23 is clamped to 19.
        return select(std::clamp(selected_ + page, 0, last));
    default:
        return;
    }
}

void DataSelectDialog::onMouseDown(int x, int y, int clicks)
{
    const Rect rows = rowsRect();
    // A click anywhere in the list's frame, the scroll bar included, gives the list the focus.
    if (x >= kListRect.left && x < kListRect.right && y >= kListRect.top && y < kListRect.bottom) {
        focus_ = 0;
        // When the list is scrollable, the columns right of the rows are the scroll bar.
        if (scrollable() && x >= rows.right)
            scrollBarClick(y);
        else
            listClick(x, y, clicks);
        return;
    }
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        if (buttons_[i].hit(x, y)) {
            // The focus moves even to a disabled button, which press then ignores.
            focus_ = static_cast<int>(i) + 1;
            press(buttons_[i]);
            return;
        }
    }
}

void DataSelectDialog::listClick(int, int y, int clicks)
{
    const Rect rows = rowsRect();
    // Clicks on the frame or below the nine rows hit no item.
    if (y < rows.top || y >= rows.bottom)
        return;
    // With top_ 4 and a click 45 pixels below rows.top, 45 / 20 is 2, which gives item 6.
    const int item = top_ + (y - rows.top) / kRowHeight;
    if (item >= itemCount())
        return;
    select(item);
    // A double-click first selects, then decides on that item.
    if (clicks >= 2)
        decide();
}

void DataSelectDialog::scrollBarClick(int y)
{
    const Rect thumb = thumbRect();
    // In order: the up arrow, the down arrow, the track above the thumb (one page up) and the
    // track below it (one page down). A click on the thumb itself does nothing.
    if (y < kListRect.top + 1 + kArrowHeight)
        scrollTo(top_ - 1);
    else if (y >= kListRect.bottom - 1 - kArrowHeight)
        scrollTo(top_ + 1);
    else if (y < thumb.top)
        scrollTo(top_ - kVisibleRows);
    else if (y >= thumb.bottom)
        scrollTo(top_ + kVisibleRows);
}

void DataSelectDialog::onWheel(int steps)
{
    // A positive step scrolls up: one step moves top_ three rows back.
    scrollTo(top_ - kWheelRows * steps);
}

void DataSelectDialog::select(int item)
{
    // The details are read again only when the selection changes. Without a describe function they
    // are empty and not readable.
    if (item != selected_) {
        selected_ = item;
        buttons_[0].enabled = true;
        details_ = describe_ ? describe_(item) : PackageDetails{};
    }
    // Scrolls just enough to show the selection: with top_ 0, selecting 10 scrolls to 2, showing
    // rows 2 to 10.
    if (selected_ < top_)
        scrollTo(selected_);
    else if (selected_ >= top_ + kVisibleRows)
        scrollTo(selected_ - kVisibleRows + 1);
}

void DataSelectDialog::scrollTo(int row)
{
    // The last top row leaves a full page: 20 items give at most 11, and 5 items give 0.
    top_ = std::clamp(row, 0, std::max(itemCount() - kVisibleRows, 0));
}

void DataSelectDialog::decide()
{
    // Deciding with nothing selected is ignored, so the dialog stays open.
    if (selected_ != kNoItem)
        end(Decide);
}

void DataSelectDialog::press(const DialogButton& button)
{
    if (!button.enabled)
        return;
    if (button.id == Decide)
        decide();
    else if (button.id == kCreateFolder)
        createFolder();
    else
        end(button.id);
}

void DataSelectDialog::createFolder()
{
    std::error_code error;
    // On failure the button stays enabled, so it can be pressed again.
    std::filesystem::create_directories(folders_.front(), error);
    if (error || !folderExists(folders_.front()))
        return;
    DialogButton& button = buttons_.back();
    button.text = kCreatedLabel;
    button.enabled = false;
    // A focus on this now disabled last button moves on. With 4 buttons it wraps from 4 to 0, the
    // list.
    if (focus_ == static_cast<int>(buttons_.size()))
        moveFocus(1);
}

// Cycles through the list and the enabled buttons.
void DataSelectDialog::moveFocus(int step)
{
    // The list is stop 0, and adding stops keeps the remainder non-negative: Shift+Tab from 0 with
    // 4 buttons gives (0 - 1 + 5) % 5 = 4.
    const int stops = static_cast<int>(buttons_.size()) + 1;
    do
        focus_ = (focus_ + step + stops) % stops;
    while (focus_ > 0 && !buttons_[focus_ - 1].enabled);
}

Rect DataSelectDialog::rowsRect() const
{
    // The rows give up the scroll bar's width only when it is shown.
    const int right = scrollable() ? kListRect.right - 1 - kScrollBarWidth : kListRect.right - 2;
    // Nine rows of 20 pixels, 180 in all, below a 2-pixel frame.
    return {kListRect.left + 2, kListRect.top + 2, right, kListRect.top + 2 + kVisibleRows * kRowHeight};
}

Rect DataSelectDialog::thumbRect() const
{
    // The track lies between the arrows: it starts at 34 + 1 + 16 = 51 and is 220 - 1 - 16 - 51 =
    // 152 high.
    const int trackTop = kListRect.top + 1 + kArrowHeight;
    const int track = kListRect.bottom - 1 - kArrowHeight - trackTop;
    // hidden is positive only when the list is scrollable, and that is the only case in which this
    // is called.
    const int hidden = itemCount() - kVisibleRows;
    // The thumb's height matches the visible share with a floor of 12. For 20 items, 152 * 9 / 20
    // gives 68.
    const int height = std::max(12, track * kVisibleRows / itemCount());
    // The top moves in step with top_: at its last value, 11 for 20 items, the thumb runs from 135
    // to 203, the track's end.
    const int top = trackTop + (track - height) * top_ / hidden;
    return {kListRect.right - 1 - kScrollBarWidth, top, kListRect.right - 1, top + height};
}

void DataSelectDialog::paint(DialogPainter& painter)
{
    painter.drawText(kListLabel, 14, 14, ui::kText);
    paintList(painter);
    if (scrollable())
        paintScrollBar(painter);
    // The folders take the details' place only when there are no packages.
    if (names_.empty())
        paintFolders(painter);
    else
        paintDetails(painter);
    for (std::size_t i = 0; i < buttons_.size(); ++i)
        buttons_[i].paint(painter, focus_ == static_cast<int>(i) + 1);
}

void DataSelectDialog::paintList(DialogPainter& painter)
{
    painter.fillRect(kListRect, ui::kWindow);
    painter.frameRect(kListRect, focus_ == 0 ? ui::kText : ui::kBorder);
    const Rect rows = rowsRect();
    const int textTop = (kRowHeight - painter.lineHeight()) / 2;
    // The list's focus frame goes on the selection, or on the top row when nothing is selected.
    const int caret = selected_ == kNoItem ? top_ : selected_;
    for (int row = 0; row < kVisibleRows && top_ + row < itemCount(); ++row) {
        const int item = top_ + row;
        const Rect place{rows.left, rows.top + row * kRowHeight, rows.right, rows.top + (row + 1) * kRowHeight};
        const bool chosen = item == selected_;
        if (chosen)
            painter.fillRect(place, ui::kHighlight);
        if (focus_ == 0 && item == caret)
            painter.frameRect(place, ui::kText);
        // Names are cut to the row's width less an inset on each side.
        const std::string text = elided(painter, names_[item], place.width() - 2 * kTextInset);
        painter.drawText(text, place.left + kTextInset, place.top + textTop, chosen ? ui::kHighlightText : ui::kText);
    }
}

void DataSelectDialog::paintDetails(DialogPainter& painter)
{
    if (selected_ == kNoItem)
        return;
    const int left = kDetailRect.left + kDetailInset;
    // An unreadable package shows only grey text where the picture would go.
    if (!details_.readable) {
        painter.drawText(kUnreadable, left, kPictureRect.top, ui::kGreyText);
        return;
    }
    painter.fillRect(kPictureRect, ui::kBorder);
    painter.drawPicture(details_.titlePicture, kPictureRect);
    painter.frameRect(kPictureRect, ui::kBorder);
    const int width = kDetailRect.right - left;
    int y = kPictureRect.bottom + 2 * kLineGap;
    // The author and the stage count, each cut to the panel's width.
    for (const std::string& line : {"作者: " + details_.author, "ステージ数: " + std::to_string(details_.stages)}) {
        painter.drawText(elided(painter, line, width), left, y, ui::kText);
        y += painter.lineHeight() + kLineGap;
    }
}

void DataSelectDialog::paintFolders(DialogPainter& painter)
{
    const int left = kDetailRect.left + kDetailInset;
    const int width = kDetailRect.right - left;
    int y = kListRect.top;
    auto line = [&](const std::string& text, tovi::shell::Colour colour) {
        painter.drawText(text, left, y, colour);
        y += painter.lineHeight();
    };
    line(kNoPackages, ui::kText);
    y += kLineGap;
    line(kFoldersLabel, ui::kText);
    for (const std::string& folder : folders_) {
        y += kLineGap;
        // Each folder is wrapped onto as many grey lines as it needs.
        for (const std::string& part : wrapped(painter, folder, width))
            line(part, ui::kGreyText);
    }
}

void DataSelectDialog::paintScrollBar(DialogPainter& painter)
{
    const int left = kListRect.right - 1 - kScrollBarWidth;
    const int right = kListRect.right - 1;
    // The arrow boxes match the regions that scrollBarClick tests.
    const Rect up{left, kListRect.top + 1, right, kListRect.top + 1 + kArrowHeight};
    const Rect down{left, kListRect.bottom - 1 - kArrowHeight, right, kListRect.bottom - 1};
    painter.fillRect({left, up.top, right, down.bottom}, ui::kFace);
    for (const auto& [box, arrow] : {std::pair{up, "▲"}, std::pair{down, "▼"}}) {
        painter.frameRect(box, ui::kBorder);
        // Each arrow is centred in its box.
        painter.drawText(arrow, box.left + (box.width() - painter.textWidth(arrow)) / 2,
                         box.top + (box.height() - painter.lineHeight()) / 2, ui::kText);
    }
    // The thumb goes last, over the bar's face.
    painter.fillRect(thumbRect(), ui::kGreyText);
}

} // namespace kerbloom
