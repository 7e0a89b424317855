// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Lets a dialog laid out in dialog units grow: each control keeps the place it
// has at the dialog's smallest size and follows the right or bottom edge, or
// stretches with it, by as much as the holder has grown beyond that size.
#include <vector>

#include <QEvent>
#include <QObject>
#include <QRect>
#include <QWidget>

namespace maker {

class Anchors : public QObject {
public:
    enum How { Stay = 0, MoveX = 1, GrowX = 2, MoveY = 4, GrowY = 8 };

    // holder's minimum size is the size the controls are placed for.
    explicit Anchors(QWidget* holder) : QObject(holder), holder_(holder) { holder->installEventFilter(this); }

    // Call once the widget stands at its place for the smallest size.
    void add(QWidget* widget, int how) { items_.push_back({widget, widget->geometry(), how}); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == holder_ && event->type() == QEvent::Resize)
            apply();
        return false;
    }

private:
    struct Item {
        QWidget* widget;
        QRect base;
        int how;
    };

    void apply() const
    {
        const QSize extra = holder_->size() - holder_->minimumSize();
        for (const Item& item : items_) {
            QRect r = item.base;
            if (item.how & MoveX)
                r.translate(extra.width(), 0);
            if (item.how & MoveY)
                r.translate(0, extra.height());
            if (item.how & GrowX)
                r.setWidth(r.width() + extra.width());
            if (item.how & GrowY)
                r.setHeight(r.height() + extra.height());
            item.widget->setGeometry(r);
        }
    }

    QWidget* holder_;
    std::vector<Item> items_;
};

} // namespace maker
