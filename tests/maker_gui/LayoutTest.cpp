// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The dialogs' arrangement in dialog units, and offscreen screenshots with
// Japanese content left in the build folder with a note on how the texts fit.
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTest>

#include <iostream>
#include <map>

#include "maker/DialogUnits.h"
#include "maker/PasswordDialog.h"
#include "maker/StageEditor.h"
#include "tests/images/ImageFixtures.h"
#include "tests/maker_gui/GuiFixture.h"

namespace {

// The controls of one dialog: the direct children of the widget that holds
// them (the main dialog keeps its controls below the menu bar).
std::vector<QWidget*> controls(QWidget* holder)
{
    std::vector<QWidget*> list;
    // Only widgets visible relative to the holder count, so controls on a hidden page are not
    // checked.
    for (QObject* object : holder->children())
        if (auto* widget = qobject_cast<QWidget*>(object); widget && widget->isVisibleTo(holder))
            list.push_back(widget);
    return list;
}

// Labels and buttons are named by their text and other widgets by their object name, to make
// failure messages readable.
std::string describe(const QWidget* widget)
{
    std::string name = widget->objectName().toStdString();
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        name = label->text().toStdString();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        name = button->text().toStdString();
    return name;
}

void expectNoOverlap(QWidget* holder)
{
    const std::vector<QWidget*> list = controls(holder);
    // Passing the wrong holder (for example the main dialog instead of the widget below its menu
    // bar) would find fewer than six controls and fail here.
    EXPECT_GE(list.size(), 6u);
    for (size_t i = 0; i < list.size(); ++i) {
        EXPECT_TRUE(holder->rect().contains(list[i]->geometry())) << describe(list[i]);
        // Starting j at i + 1 checks each pair once.
        for (size_t j = i + 1; j < list.size(); ++j)
            EXPECT_FALSE(list[i]->geometry().intersects(list[j]->geometry()))
                << describe(list[i]) << " and " << describe(list[j]);
    }
}

// Labels and buttons whose text is wider than the place the dialog units
// give it; a label runs on into the gap before the next control.
void reportFit(const char* dialog, QWidget* holder, const std::map<QString, int>& unitWidths)
{
    // The font sets the dialog units; one horizontal unit is a quarter of baseX and one vertical
    // unit an eighth of baseY.
    const maker::DialogUnits du(holder->font());
    std::cout << dialog << ": " << holder->width() << " x " << holder->height() << " px, one dialog unit "
              << du.baseX() / 4.0 << " x " << du.baseY() / 8.0 << " px\n";
    for (QWidget* widget : controls(holder)) {
        const auto* label = qobject_cast<QLabel*>(widget);
        const auto* button = qobject_cast<QAbstractButton*>(widget);
        if (label == nullptr && button == nullptr)
            continue;
        const QString text = label ? label->text() : button->text();
        const auto known = unitWidths.find(text);
        // A text listed in unitWidths gets the width it is meant to have, for example du.x(22) for
        // "作者名"; any other text is measured against the widget's actual width.
        const int place = known != unitWidths.end() ? du.x(known->second) : widget->width();
        // A label needs its size hint; a button needs its text's advance plus four horizontal
        // units for its margins.
        const int needed = label ? label->sizeHint().width() : widget->fontMetrics().horizontalAdvance(text) + du.x(4);
        // Overruns are only printed to the log; they never fail the test.
        if (needed > place)
            std::cout << "  \"" << text.toStdString() << "\" needs " << needed << " px, its place is " << place
                      << " px\n";
    }
}

void save(QWidget* window, const char* name)
{
    // KERBLOOM_SCREENSHOT_DIR comes from the build; mkpath creates it if it is missing.
    QDir().mkpath(KERBLOOM_SCREENSHOT_DIR);
    const QString file = QString(KERBLOOM_SCREENSHOT_DIR) + "/" + name;
    EXPECT_TRUE(window->grab().save(file)) << file.toStdString();
}

class Layout : public GuiFixture {
protected:
    // The password field's parent is the widget that holds the main dialog's controls below the
    // menu bar.
    QWidget* mainControls() { return field("password")->parentWidget(); }
};

TEST_F(Layout, ControlsStayInsideTheirDialogAndDoNotOverlap)
{
    expectNoOverlap(mainControls());
    maker::StageEditor editor(dialog_.get());
    expectNoOverlap(&editor);
    maker::PasswordDialog input("/home/作者/作品.ZUDA", dialog_.get());
    expectNoOverlap(&input);
}

TEST_F(Layout, TheMainDialogKeepsItsProportionsInDialogUnits)
{
    const maker::DialogUnits du(dialog_->font());
    // The holder's size and two controls' rectangles are fixed in dialog units, so they scale with
    // the font.
    EXPECT_EQ(mainControls()->size(), du.size(237, 197));
    EXPECT_EQ(list()->geometry(), du.rect(56, 62, 136, 94));
    EXPECT_EQ(child<QPushButton>("build")->geometry(), du.rect(7, 167, 50, 23));
    EXPECT_FALSE(dialog_->windowIcon().isNull());
    EXPECT_EQ(dialog_->windowTitle(), QStringLiteral("Kerbloom 追加データ作成"));
}

TEST_F(Layout, ScreenshotsWithJapaneseContent)
{
    addStages({stage("春の庭.png", 1), stage("夏の海.png", 2), stage("秋の山.png", 3)});
    field("password")->setText("ひみつ");
    field("titlePath")->setText(QString::fromStdString(picture("タイトル.png")));
    field("author")->setText("山田花子");
    // The second row is selected so the screenshot shows a selected row.
    list()->setCurrentRow(1);
    save(dialog_.get(), "main-dialog.png");
    reportFit("MainDialog", mainControls(),
              {{"編集パスワード", 46}, {"タイトル画像", 37}, {"作者名", 22}, {"ステージデータ", 46}});
    // Enlarged, the list shows more rows of thumbnails and messages.
    const QSize smallest = dialog_->size();
    dialog_->resize(smallest + QSize(240, 200));
    // Processing events lets the layout follow the new size before the window is grabbed.
    QCoreApplication::processEvents();
    save(dialog_.get(), "main-dialog-enlarged.png");
    dialog_->resize(smallest);

    // A four-line start message shows how long Japanese text wraps in the editor.
    maker::StageRecord record = stage("夏の海.png", 2);
    record.startMessage = "夏の海へようこそ。\n波の音を聞きながら、\n絵を少しずつ見つけてください。\n"
                          "鳥が落とすアイテムを集めると、特別な弾が撃てます。";
    maker::StageEditor editor(dialog_.get(), record);
    editor.show();
    save(&editor, "stage-editor.png");
    editor.findChild<QPushButton*>("nextPage")->click();
    save(&editor, "stage-editor-page-2.png");
    reportFit("StageEditor", &editor, {{"画像", 15}});
    maker::StageRecord refused = record;
    refused.picturePath = path("灰色.jpg");
    // A one-component (greyscale) JPEG at 640 x 480, so the screenshot captures how the editor
    // shows a picture it refuses.
    fixtures::writeFile(refused.picturePath, fixtures::makeJpeg(640, 480, {.components = 1}));
    maker::StageEditor refusing(dialog_.get(), refused);
    refusing.show();
    save(&refusing, "stage-editor-refused.png");

    maker::PasswordDialog input(path("作品.ZUDA"), dialog_.get());
    input.show();
    input.findChild<QLineEdit*>("password")->setText("ひみつ");
    save(&input, "password-dialog.png");
    reportFit("PasswordDialog", &input, {{"編集パスワードを入力して下さい。", 99}, {"パスワード", 32}});
    // The window icon is saved at 16 and 48 pixels.
    for (const int size : {16, 48}) {
        const QString file = QString(KERBLOOM_SCREENSHOT_DIR "/icon-%1.png").arg(size);
        EXPECT_TRUE(dialog_->windowIcon().pixmap(size).save(file));
    }
    std::cout << "screenshots in " << KERBLOOM_SCREENSHOT_DIR << "\n";
}

} // namespace
