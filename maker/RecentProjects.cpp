// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "maker/RecentProjects.h"

#include <QSettings>

namespace maker {
namespace {

const char* const kKey = "recentProjects";

// The maker's settings file, kerbloom/kerbloom-maker.conf in the user's
// configuration folder.
class Settings : public QSettings {
public:
    Settings() : QSettings(QStringLiteral("kerbloom"), QStringLiteral("kerbloom-maker")) {}
};

} // namespace

QStringList RecentProjects::paths() const
{
    return Settings().value(kKey).toStringList();
}

void RecentProjects::add(const QString& path)
{
    QStringList list = paths();
    list.removeAll(path);
    list.prepend(path);
    store(list.mid(0, kLimit));
}

void RecentProjects::remove(const QString& path)
{
    QStringList list = paths();
    list.removeAll(path);
    store(list);
}

void RecentProjects::store(const QStringList& paths)
{
    Settings().setValue(kKey, paths);
}

} // namespace maker
