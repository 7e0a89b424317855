// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "maker/StageListDelegate.h"

namespace maker {

QString StageListDelegate::rowText(int row, const QString& fileName, const QString& message)
{
    // The first line only, cut short where it would crowd the row.
    QString start = message.section(QLatin1Char('\n'), 0, 0);
    if (start.size() > kMessageStart || message.contains(QLatin1Char('\n')))
        start = start.left(kMessageStart) + QStringLiteral("…");
    return QString::number(row + 1) + QStringLiteral(". ") + fileName + QChar(QChar::LineSeparator) + start;
}

void StageListDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    option->text = rowText(index.row(), index.data(Qt::DisplayRole).toString(), index.data(kMessageRole).toString());
}

} // namespace maker
