// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// kerbloom-maker-icons DIR SIZE...: the maker's icon as its dialogs draw it,
// saved as DIR/<size>.png for the installed icon theme. The build runs it
// without a screen (QT_QPA_PLATFORM=offscreen).
#include <cstdio>

#include <QDir>
#include <QGuiApplication>
#include <QPixmap>

#include "maker/MakerIcon.h"

namespace {

constexpr int kLargest = 1024;

int usage()
{
    std::fprintf(stderr, "usage: kerbloom-maker-icons DIR SIZE...\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() < 3)
        return usage();
    const QString folder = args[1];
    if (!QDir().mkpath(folder))
        return usage();
    for (qsizetype i = 2; i < args.size(); ++i) {
        bool number = false;
        const int size = args[i].toInt(&number);
        if (!number || size < 1 || size > kLargest)
            return usage();
        const QString file = QStringLiteral("%1/%2.png").arg(folder).arg(size);
        if (!maker::makerIconPixmap(size).save(file)) {
            std::fprintf(stderr, "kerbloom-maker-icons: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
