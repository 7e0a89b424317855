// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/records/RecordsDialog.h"

#include <algorithm>
#include <array>

#include "shell/VirtualKey.h"

namespace kerbloom {

using tovi::shell::DialogPainter;
using tovi::shell::Rect;
namespace ui = tovi::shell::ui;
namespace vk = tovi::shell::vk;

namespace {

constexpr const char* kCaption = "記録";
constexpr const char* kPlayLabel = "再生";
constexpr const char* kCloseLabel = "閉じる";
constexpr const char* kNoRecords = "まだクリアしたステージがありません。";
constexpr const char* kKept = "あり";
// This is the padding, in pixels, around the name, the table and the buttons.
constexpr int kMargin = 14;
constexpr int kButtonWidth = 96;
constexpr int kButtonHeight = 28;
// These are the button ids. buttons_[0] is the play button and buttons_[1] the close button, and
// playEnabled, select and onMouseDown rely on that order.
constexpr int kPlayButton = 1;
constexpr int kCloseButton = 2;

struct Column {
    const char* heading;
    int x;
};
// Each entry pairs a heading with its left edge in pixels. cellsOf must return the cells in this
// same column order.
constexpr std::array<Column, 7> kColumns{{{"ステージ", 14},
                                          {"タイム", 94},
                                          {"弾数", 184},
                                          {"命中率", 244},
                                          {"歩行者に命中", 314},
                                          {"ライフ", 424},
                                          {"リプレイ", 484}}};

// The stage is shown counting from 1, because row.stage counts from 0. The replay cell stays empty
// when no best replay is kept.
std::array<std::string, kColumns.size()> cellsOf(const RecordRow& row)
{
    const StageRecord& record = row.record;
    return {std::to_string(row.stage + 1),     formatPlayTime(record.timeMs),
            std::to_string(record.shotsFired), std::to_string(record.accuracyPercent()) + "%",
            std::to_string(record.walkersHit), std::to_string(record.lifeLeft),
            row.replayKept ? kKept : ""};
}

} // namespace

RecordsDialog::RecordsDialog(std::string dataSetName, std::vector<RecordRow> rows)
    : ModalDialog(kCaption), dataSetName_(std::move(dataSetName)), rows_(std::move(rows))
{
    // Both buttons sit kMargin above the bottom right corner. Close is flush with the right
    // margin, and play is one button width plus a 10 pixel gap to its left. With kWidth 560, close
    // spans x 450 to 546 and play 344 to 440, and both start at y 318.
    const int top = kHeight - kMargin - kButtonHeight;
    const int right = kWidth - kMargin;
    buttons_ = {
        {kPlayButton, kPlayLabel, {right - 2 * kButtonWidth - 10, top, right - kButtonWidth - 10, top + kButtonHeight}},
        {kCloseButton, kCloseLabel, {right - kButtonWidth, top, right, top + kButtonHeight}}};
    // select(0) sets the play button for the first row, or disables it when there are no rows.
    select(0);
}

void RecordsDialog::select(int row)
{
    // With no rows, selected_ stays 0 and play stays off. play checks playEnabled, and painting
    // and clicks bound rows by rows_.size(), so row 0 is never read.
    if (rows_.empty()) {
        buttons_[0].enabled = false;
        return;
    }
    // The row is clamped, so Up on the first row and Down on the last leave the selection where it
    // is.
    selected_ = std::clamp(row, 0, static_cast<int>(rows_.size()) - 1);
    // This scrolls only as far as needed to keep the selection in view. For example, selecting row
    // 15 with top_ at 0 moves top_ to 4, which shows rows 4 to 15.
    top_ = std::clamp(top_, selected_ - kVisibleRows + 1, selected_);
    // Play is enabled only when the selected row has a kept best replay.
    buttons_[0].enabled = rows_[static_cast<std::size_t>(selected_)].replayKept;
}

void RecordsDialog::play()
{
    // The dialog ends with the 0-based stage as its result. kClosed is -1, so it cannot be
    // mistaken for a stage.
    if (playEnabled())
        end(rows_[static_cast<std::size_t>(selected_)].stage);
}

void RecordsDialog::paint(DialogPainter& painter)
{
    painter.drawText(dataSetName_, kMargin, kMargin, ui::kText);
    // The frame encloses the heading line plus kVisibleRows rows, padded by a few pixels.
    const Rect table{kMargin - 4, kTableTop - 2, kWidth - kMargin + 4, kTableTop + (kVisibleRows + 1) * kRowHeight + 2};
    painter.fillRect(table, ui::kWindow);
    painter.frameRect(table, ui::kBorder);
    for (const Column& column : kColumns)
        painter.drawText(column.heading, column.x, kTableTop, ui::kGreyText);
    if (rows_.empty())
        painter.drawText(kNoRecords, kMargin, kTableTop + kRowHeight, ui::kText);
    // Only the rows from top_ up to kVisibleRows below it are drawn. Row r is placed r - top_ + 1
    // row heights below kTableTop, and the +1 leaves the first line for the headings.
    const int last = std::min(static_cast<int>(rows_.size()), top_ + kVisibleRows);
    for (int row = top_; row < last; ++row)
        paintRow(painter, row, kTableTop + (row - top_ + 1) * kRowHeight);
    for (const auto& button : buttons_)
        button.paint(painter, button.id == (playEnabled() ? kPlayButton : kCloseButton));
}

void RecordsDialog::paintRow(DialogPainter& painter, int row, int y)
{
    const bool chosen = row == selected_;
    // The selected row gets a highlight bar across the table width, and its text switches to the
    // highlight colour.
    if (chosen)
        painter.fillRect({kMargin - 3, y, kWidth - kMargin + 3, y + kRowHeight}, ui::kHighlight);
    const auto cells = cellsOf(rows_[static_cast<std::size_t>(row)]);
    for (std::size_t i = 0; i < kColumns.size(); ++i)
        painter.drawText(cells[i], kColumns[i].x, y + 2, chosen ? ui::kHighlightText : ui::kText);
}

void RecordsDialog::onKey(const tovi::shell::KeyEvent& key)
{
    switch (key.key) {
    case vk::Up:
        return select(selected_ - 1);
    case vk::Down:
        return select(selected_ + 1);
    case vk::Return:
        // Auto-repeats of a held Enter are ignored, so keeping the key down does not act again.
        if (key.repeat)
            return;
        if (playEnabled())
            return play();
        return end(kClosed);
    case vk::Escape:
        return end(kClosed);
    default:
        return;
    }
}

void RecordsDialog::onMouseDown(int x, int y, int clicks)
{
    if (buttons_[0].hit(x, y))
        return play();
    if (buttons_[1].hit(x, y))
        return end(kClosed);
    // This reverses the row placement used in paint. For example, y 90 with top_ at 0 gives (90 -
    // 44) / 20 - 1 = 1, the second row.
    const int row = top_ + (y - kTableTop) / kRowHeight - 1;
    // A click on the heading line or below the last drawn row selects nothing.
    if (y < kTableTop + kRowHeight || row >= std::min(static_cast<int>(rows_.size()), top_ + kVisibleRows))
        return;
    select(row);
    // The click selects first, so a double click plays the row it landed on, and play acts only if
    // that row has a kept replay.
    if (clicks >= 2)
        play();
}

} // namespace kerbloom
