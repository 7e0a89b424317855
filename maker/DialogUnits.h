// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Places controls in dialog units, the measure the maker's dialogs are laid
// out in: a horizontal unit is a quarter of the font's average character
// width and a vertical unit an eighth of its height, so the dialogs grow and
// shrink with the desktop's font while keeping their arrangement.
#include <algorithm>

#include <QFont>
#include <QFontMetrics>
#include <QRect>
#include <QSize>
#include <QWidget>

namespace maker {

class DialogUnits {
public:
    explicit DialogUnits(const QFont& font)
    {
        const QFontMetrics metrics(font);
        // The average over the 52 Latin letters, rounded, as dialog
        // templates have always measured it.
        const int letters =
            metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
        baseX_ = (letters / 26 + 1) / 2;
        baseY_ = metrics.height();
    }

    int x(int units) const { return units * baseX_ / 4; }
    int y(int units) const { return units * baseY_ / 8; }
    QSize size(int w, int h) const { return {x(w), y(h)}; }
    QRect rect(int left, int top, int w, int h) const
    {
        return {x(left), y(top), x(left + w) - x(left), y(top + h) - y(top)};
    }
    void place(QWidget* widget, int left, int top, int w, int h) const { widget->setGeometry(rect(left, top, w, h)); }
    // A label keeps its place but is never cut short: a wider text runs on
    // into the gap that the layout leaves before the next control.
    void placeLabel(QWidget* label, int left, int top, int w, int h) const
    {
        QRect r = rect(left, top, w, h);
        r.setWidth(std::max(r.width(), label->sizeHint().width()));
        r.setHeight(std::max(r.height(), label->sizeHint().height()));
        label->setGeometry(r);
    }

    int baseX() const { return baseX_; }
    int baseY() const { return baseY_; }

private:
    int baseX_;
    int baseY_;
};

} // namespace maker
