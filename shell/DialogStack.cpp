// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/DialogStack.h"

#include "shell/UiPainter.h"

namespace tovi::shell {

namespace {
constexpr int kCaptionPadding = 10;
constexpr int kCaptionTextInset = 8;
constexpr int kFrameWidth = 2;
} // namespace

void DialogStack::push(std::unique_ptr<ModalDialog> dialog, Ending ending)
{
    dialogs_.push_back({std::move(dialog), std::move(ending)});
}

bool DialogStack::settle()
{
    if (empty() || !dialogs_.back().dialog->ended())
        return false;
    // The entry is moved out and popped before its ending runs, so an ending that pushes a dialog
    // leaves that dialog on top and cannot disturb the entry being finished.
    Entry done = std::move(dialogs_.back());
    dialogs_.pop_back();
    if (done.ending)
        done.ending(done.dialog->result());
    return true;
}

void DialogStack::cancelAll()
{
    while (!empty()) {
        // A dialog pushed by an ending is cancelled in its turn; the loop runs until the stack is
        // empty.
        if (!top()->ended())
            top()->end(top()->cancelResult());
        settle();
    }
}

Rect DialogStack::client(const ModalDialog& dialog, UiPainter& painter, int width, int height)
{
    const int caption = painter.lineHeight() + kCaptionPadding;
    const int x = (width - dialog.clientWidth()) / 2;
    // Caption and client are centred as one block, then the client sits below the caption: a
    // 640x480 area, a 300x200 dialog and a caption of 26 give x 170 and y 127 + 26 = 153.
    const int y = (height - dialog.clientHeight() - caption) / 2 + caption;
    return {x, y, x + dialog.clientWidth(), y + dialog.clientHeight()};
}

Rect DialogStack::topClient(UiPainter& painter, int width, int height)
{
    // The stack must not be empty.
    return client(*dialogs_.back().dialog, painter, width, height);
}

void DialogStack::paint(UiPainter& painter, int width, int height)
{
    for (const Entry& entry : dialogs_) {
        ModalDialog& dialog = *entry.dialog;
        const Rect inside = client(dialog, painter, width, height);
        const int caption = painter.lineHeight() + kCaptionPadding;
        painter.setOrigin(0, 0);
        // The border colour fills 2 pixels beyond client and caption on every side; caption and
        // client then cover all but that frame.
        painter.fillRect({inside.left - kFrameWidth, inside.top - caption - kFrameWidth, inside.right + kFrameWidth,
                          inside.bottom + kFrameWidth},
                         ui::kBorder);
        painter.fillRect({inside.left, inside.top - caption, inside.right, inside.top}, ui::kHighlight);
        painter.drawText(dialog.caption(), inside.left + kCaptionTextInset, inside.top - caption + kCaptionPadding / 2,
                         ui::kHighlightText);
        painter.fillRect(inside, ui::kFace);
        // The dialog paints in client coordinates; the origin returns to 0,0 for the next one.
        painter.setOrigin(inside.left, inside.top);
        dialog.paint(painter);
        painter.setOrigin(0, 0);
    }
}

} // namespace tovi::shell
