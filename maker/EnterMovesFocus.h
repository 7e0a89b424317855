// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// An edit control in which Enter moves the focus as Tab does (Shift+Enter as
// Shift+Tab) instead of pressing the dialog's default button.
#include <QKeyEvent>

namespace maker {

template <class Edit>
class EnterMovesFocus : public Edit {
public:
    using Edit::Edit;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            this->focusNextPrevChild(!(event->modifiers() & Qt::ShiftModifier));
            event->accept();
            return;
        }
        Edit::keyPressEvent(event);
    }
};

} // namespace maker
