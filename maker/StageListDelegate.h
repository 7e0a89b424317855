// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// How the stage list shows a stage: its number, its picture's thumbnail and
// file name, and the start of its start message. The item's own text stays
// the picture's file name.
#include <QStyledItemDelegate>

namespace maker {

class StageListDelegate : public QStyledItemDelegate {
public:
    // The role that holds the start of the start message.
    static constexpr int kMessageRole = Qt::UserRole + 1;
    // How many characters of the message show.
    static constexpr int kMessageStart = 12;

    using QStyledItemDelegate::QStyledItemDelegate;

    // The text a row shows: "3. picture.png  start of the message…".
    static QString rowText(int row, const QString& fileName, const QString& message);

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

} // namespace maker
