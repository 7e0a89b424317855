// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The Qt application every test of the dialogs needs; headless unless the
// caller chose a display.
#include <gtest/gtest.h>

#include <QApplication>

#include <cstdlib>

#include "maker/MakerUi.h"
#include "support/File.h"

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The save dialog makes the game's package folder: a private one.
    const tovi::TempDir dataHome("kerbloom-makergui-data");
    setenv("XDG_DATA_HOME", dataHome.path().c_str(), 1);
    QApplication app(argc, argv);
    // Qt's own texts in Japanese, as the program has them.
    maker::installQtTranslations(app);
    return RUN_ALL_TESTS();
}
