// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A scratch folder with pictures, a working folder for the maker and a main
// dialog on screen (offscreen), with helpers to reach its controls. MakerGui
// is the plain part, for fixtures that need another base as well.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "maker/MainDialog.h"
#include "maker/PackageContents.h"
#include "maker/StageRecord.h"
#include "support/File.h"
#include "tests/maker_gui/ModalScript.h"

class MakerGui {
public:
    MakerGui();
    ~MakerGui();
    MakerGui(const MakerGui&) = delete;
    MakerGui& operator=(const MakerGui&) = delete;

    std::string path(const std::string& name) const { return scratch_.path() + "/" + name; }
    // A 640 x 480 picture file of the test pattern.
    std::string picture(const std::string& name, int seed = 0) const;
    maker::StageRecord stage(const std::string& pictureName, int n = 1) const;

    template <typename T>
    T* child(const char* name) const
    {
        T* widget = dialog_->findChild<T*>(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QLineEdit* field(const char* name) const { return child<QLineEdit>(name); }
    QListWidget* list() const { return child<QListWidget>("stageList"); }
    void click(const char* button) const { child<QPushButton>(button)->click(); }
    std::vector<std::string> listTexts() const;

    // Adds stages through the stage editor, as a user would.
    void addStages(const std::vector<maker::StageRecord>& stages);
    // Fills the fields and builds into target through the save dialog.
    void buildPackage(const std::string& password, const std::string& title, const std::string& author,
                      const std::string& target);
    // Reopens a package in the core, without any dialog, to check what a
    // build wrote.
    maker::PackageContents reopenInCore(const std::string& package, const std::string& password);
    // Drops these local paths onto a widget.
    static void drop(QWidget* target, const QStringList& paths);

    tovi::TempDir scratch_{"kerbloom-makergui-test"};
    tovi::TempDir work_{"kerbloom-makergui-work"};
    std::unique_ptr<maker::MainDialog> dialog_;
};

class GuiFixture : public testing::Test, public MakerGui {};
