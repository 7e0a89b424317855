// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/ModalDialog.h"

namespace tovi::shell {

// A focused button gets a second, inner frame in the text colour, making its frame two pixels
// thick. The label is centred by its measured width and the line height.
void DialogButton::paint(DialogPainter& painter, bool focused) const
{
    painter.fillRect(rect, ui::kFace);
    painter.frameRect(rect, focused ? ui::kText : ui::kBorder);
    if (focused)
        painter.frameRect({rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1}, ui::kText);
    const int x = rect.left + (rect.width() - painter.textWidth(text)) / 2;
    const int y = rect.top + (rect.height() - painter.lineHeight()) / 2;
    painter.drawText(text, x, y, enabled ? ui::kText : ui::kGreyText);
}

// Right and bottom edges are excluded; a disabled button is never hit.
bool DialogButton::hit(int x, int y) const
{
    return enabled && x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
}

} // namespace tovi::shell
