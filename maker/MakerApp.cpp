// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "maker/MakerApp.h"

#include <cstdlib>
#include <iostream>

#include <QFileInfo>
#include <QTimer>

#include "maker/Autosave.h"
#include "maker/MainDialog.h"
#include "maker/MakerIcon.h"
#include "maker/MakerUi.h"
#include "support/Error.h"
#include "support/File.h"

namespace maker {

MakerApp::MakerApp(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("kerbloom-maker"));
    // The app id on Wayland: docks tie the window to its desktop entry.
    setDesktopFileName(QStringLiteral(KERBLOOM_MAKER_ID));
    setWindowIcon(makerIcon());
    installQtTranslations(*this);
}

int MakerApp::start(int& argc, char** argv, const std::string& package)
{
    // Qt gives up on a missing display by aborting the program; say what to
    // do instead.
    const auto set = [](const char* name) { return std::getenv(name) != nullptr && *std::getenv(name) != '\0'; };
    if (!set("DISPLAY") && !set("WAYLAND_DISPLAY") && !set("QT_QPA_PLATFORM")) {
        std::cerr << "画面がないためダイアログを開けません。コマンドラインの使い方は "
                     "kerbloom-maker --help で表示されます。\n";
        return 1;
    }
    MakerApp app(argc, argv);
    return app.run(package);
}

int MakerApp::runMainDialog(const std::string& package)
{
    try {
        const tovi::TempDir workFolder("ZUD");
        // Declared before the dialog, so that a clean close removes the copy
        // only after the dialog is gone.
        Autosave autosave;
        MainDialog dialog(workFolder.path());
        QTimer::singleShot(0, &dialog, [&] {
            dialog.useAutosave(&autosave);
            if (!package.empty() && dialog.mayReplaceWork())
                dialog.reopen(QFileInfo(QString::fromStdString(package)).absoluteFilePath());
        });
        dialog.exec();
        return 0;
    } catch (const tovi::Error& e) {
        // Without its working folder the maker cannot reopen packages, so it
        // does not start at all.
        showError(nullptr, e.message());
        return 1;
    }
}

} // namespace maker
