// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/MessageBoxDialog.h"

#include <algorithm>

#include "shell/VirtualKey.h"

namespace tovi::shell {

namespace {

// Layout sizes in pixels, in client coordinates.
constexpr int kMargin = 20;
constexpr int kButtonWidth = 88;
constexpr int kButtonHeight = 28;
constexpr int kButtonGap = 10;
constexpr int kMinWidth = 240;
constexpr int kMaxTextWidth = 560; // the box stays inside the 640-pixel game area

// A UTF-8 continuation byte has the form 10xxxxxx. Line breaks are never placed before one, so no
// character is split.
bool continuationByte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Breaks a line that is too wide (a long path, say) between characters.
void wrapInto(std::vector<std::string>& out, const std::string& line, DialogPainter& measure)
{
    // Each pass takes the longest prefix from `start` that fits kMaxTextWidth, trying only
    // character boundaries. `end` begins at start + 1, so at least one character is taken even
    // when it alone is too wide, and the loop always advances. Whatever fits is pushed last, so an
    // empty line is kept as an empty entry.
    size_t start = 0;
    while (measure.textWidth(line.substr(start)) > kMaxTextWidth) {
        size_t end = start + 1;
        // `next == line.size()` lets the whole remainder count as a candidate break.
        for (size_t next = end; next <= line.size(); ++next) {
            if (next < line.size() && continuationByte(line[next]))
                continue;
            if (measure.textWidth(line.substr(start, next - start)) > kMaxTextWidth)
                break;
            end = next;
        }
        // When only the first byte of a multibyte character was taken, the break moves past the
        // rest of that character.
        while (end < line.size() && continuationByte(line[end]))
            ++end;
        out.push_back(line.substr(start, end - start));
        start = end;
    }
    out.push_back(line.substr(start));
}

// The loop runs one step past the end so that the last line is flushed. CR, LF and CRLF each end a
// line, with CRLF counted once: "a\r\nb" gives "a","b", "a\n" gives "a","", and empty text gives
// one empty line.
std::vector<std::string> splitLines(const std::string& text, DialogPainter& measure)
{
    std::vector<std::string> lines;
    std::string line;
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != '\r' && text[i] != '\n') {
            line += text[i];
            continue;
        }
        wrapInto(lines, line, measure);
        line.clear();
        if (i + 1 < text.size() && text[i] == '\r' && text[i + 1] == '\n')
            ++i;
    }
    return lines;
}

DialogButton button(Answer answer, const char* text)
{
    DialogButton b;
    b.id = static_cast<int>(answer);
    b.text = text;
    return b;
}

// The cancelling button is always last, which cancelResult and the 'N' key rely on.
std::vector<DialogButton> buttonsFor(MessageBoxButtons kind)
{
    switch (kind) {
    case MessageBoxButtons::OkCancel:
        return {button(Answer::Ok, "OK"), button(Answer::Cancel, MessageBoxDialog::kCancelLabel)};
    case MessageBoxButtons::YesNo:
        return {button(Answer::Yes, MessageBoxDialog::kYesLabel), button(Answer::No, MessageBoxDialog::kNoLabel)};
    case MessageBoxButtons::Ok:
        break;
    }
    return {button(Answer::Ok, "OK")};
}

} // namespace

MessageBoxDialog::MessageBoxDialog(const std::string& text, const std::string& caption, MessageBoxButtons kind,
                                   DialogPainter& measure)
    : ModalDialog(caption), lines_(splitLines(text, measure)), buttons_(buttonsFor(kind)),
      lineHeight_(measure.lineHeight())
{
    // The width is the largest of the widest line plus margins, the button row plus margins, and
    // kMinWidth. With two buttons the row is 2·98−10 = 186; with 300-pixel text the width is
    // max(240, 340, 226) = 340.
    int textWidth = 0;
    for (const auto& line : lines_)
        textWidth = std::max(textWidth, measure.textWidth(line));
    const int row = static_cast<int>(buttons_.size()) * (kButtonWidth + kButtonGap) - kButtonGap;
    width_ = std::max({kMinWidth, textWidth + 2 * kMargin, row + 2 * kMargin});
    // With 3 lines of height 16, textBottom is 20+48 = 68, and the height is 68+20+28+10 = 126.
    const int textBottom = kMargin + static_cast<int>(lines_.size()) * lineHeight_;
    height_ = textBottom + kMargin + kButtonHeight + kMargin / 2;
    // The button row is centred: (340−186)/2 = 77 for the example above.
    int x = (width_ - row) / 2;
    for (auto& b : buttons_) {
        b.rect = {x, textBottom + kMargin, x + kButtonWidth, textBottom + kMargin + kButtonHeight};
        x += kButtonWidth + kButtonGap;
    }
}

void MessageBoxDialog::paint(DialogPainter& painter)
{
    for (size_t i = 0; i < lines_.size(); ++i)
        painter.drawText(lines_[i], kMargin, kMargin + static_cast<int>(i) * lineHeight_, ui::kText);
    for (size_t i = 0; i < buttons_.size(); ++i)
        buttons_[i].paint(painter, i == focus_);
}

void MessageBoxDialog::onKey(const KeyEvent& key)
{
    // `n` is at least 1, since buttonsFor never returns an empty list.
    const size_t n = buttons_.size();
    switch (key.key) {
    case vk::Return:
    case vk::Space:
        // Auto-repeats do not press the button; only a fresh key-down does.
        if (!key.repeat)
            end(buttons_[focus_].id);
        break;
    case vk::Escape:
        // In an OK-only box the cancelling button is OK itself.
        end(cancelResult());
        break;
    case vk::Left:
    case vk::Up:
        // Adding n−1 instead of subtracting 1 keeps the unsigned index from going below zero.
        // Focus wraps from the first button to the last.
        focus_ = (focus_ + n - 1) % n;
        break;
    case vk::Right:
    case vk::Down:
    case vk::Tab:
        focus_ = (focus_ + 1) % n;
        break;
    // Y and N act only in a Yes/No box, recognised by the ids of its first and last buttons.
    case 'Y':
        if (buttons_.front().id == static_cast<int>(Answer::Yes))
            end(static_cast<int>(Answer::Yes));
        break;
    case 'N':
        if (buttons_.back().id == static_cast<int>(Answer::No))
            end(static_cast<int>(Answer::No));
        break;
    default:
        break;
    }
}

// The click count is ignored. The buttons' rectangles do not overlap, so at most one ends the
// dialog.
void MessageBoxDialog::onMouseDown(int x, int y, int)
{
    for (const auto& b : buttons_)
        if (b.hit(x, y))
            end(b.id);
}

} // namespace tovi::shell
