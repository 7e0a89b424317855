// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The projects opened or saved last, newest first, kept in the maker's
// settings between runs.
#include <QStringList>

namespace maker {

class RecentProjects {
public:
    static constexpr int kLimit = 8;

    QStringList paths() const;
    // Moves path to the front, adding it when new.
    void add(const QString& path);
    void remove(const QString& path);

private:
    void store(const QStringList& paths);
};

} // namespace maker
