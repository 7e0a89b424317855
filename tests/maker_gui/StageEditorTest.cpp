// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The stage editor: Enter in the path field, the tabs over one field, the OK
// checks, dropping and the message font.
#include <QFontInfo>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTest>

#include "maker/StageEditor.h"
#include "tests/maker_gui/GuiFixture.h"

namespace {

class StageEditorTest : public GuiFixture {
protected:
    // The editor is a child of the main dialog; it is shown and made active before every test, so
    // the typed keys reach it.
    StageEditorTest() : editor(dialog_.get())
    {
        editor.show();
        editor.activateWindow();
        // qWaitForWindowActive() can return while the parent is still the
        // application's active window, and that window takes the keys.
        EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == &editor; }));
    }
    // Widgets are found by object name; findChild gives null when no child has that name.
    QLineEdit* pathField() { return editor.findChild<QLineEdit*>("picturePath"); }
    QTabBar* tabs() { return editor.findChild<QTabBar*>("tabs"); }
    QPlainTextEdit* message() { return editor.findChild<QPlainTextEdit*>("message"); }
    void type(QWidget* widget, const QString& text)
    {
        // Key_unknown with a text makes each click insert its character without a key code, which
        // also works for Japanese characters.
        for (const QChar ch : text)
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }

    maker::StageEditor editor;
};

TEST_F(StageEditorTest, EnterInThePathFieldMovesTheFocusLikeTab)
{
    pathField()->setFocus();
    // Return in the path field moves the focus forward to the browse button, as Tab would.
    QTest::keyClick(pathField(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), editor.findChild<QPushButton*>("browse"));
    pathField()->setFocus();
    // Shift+Return moves the focus backwards, away from both the path field and the browse button;
    // the editor stays open, so Return did not accept it.
    QTest::keyClick(pathField(), Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_NE(QApplication::focusWidget(), pathField());
    EXPECT_NE(QApplication::focusWidget(), editor.findChild<QPushButton*>("browse"));
    EXPECT_TRUE(editor.isVisible());
}

TEST_F(StageEditorTest, EnterInTheMessageFieldBreaksTheLine)
{
    message()->setFocus();
    type(message(), QStringLiteral("一行目"));
    // In the message field Return inserts a line break and does not close the editor.
    QTest::keyClick(message(), Qt::Key_Return);
    type(message(), QStringLiteral("二行目"));
    EXPECT_EQ(message()->toPlainText(), QStringLiteral("一行目\n二行目"));
    EXPECT_TRUE(editor.isVisible());
}

TEST_F(StageEditorTest, EachTabKeepsItsTextAcrossSwitches)
{
    EXPECT_EQ(tabs()->count(), 3);
    EXPECT_EQ(tabs()->tabText(0), QStringLiteral("スタート"));
    EXPECT_EQ(tabs()->tabText(1), QStringLiteral("クリア"));
    EXPECT_EQ(tabs()->tabText(2), QStringLiteral("画像表示"));
    type(message(), QStringLiteral("始まりの言葉"));
    // The three tabs share one text field, so the new tab shows empty until it gets its own text.
    tabs()->setCurrentIndex(1);
    EXPECT_TRUE(message()->toPlainText().isEmpty());
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("おめでとう"));
    // The second text arrives as an input-method commit, not as key events, and is kept per tab
    // just the same.
    QApplication::sendEvent(message(), &commit);
    tabs()->setCurrentIndex(0);
    EXPECT_EQ(message()->toPlainText(), QStringLiteral("始まりの言葉"));
    tabs()->setCurrentIndex(1);
    EXPECT_EQ(message()->toPlainText(), QStringLiteral("おめでとう"));
}

TEST_F(StageEditorTest, OkNamesThePictureFirstThenTheFirstEmptyMessage)
{
    struct Case {
        const char* what;
        std::string path, start, clear, shown;
        std::string expected;
        // The tab expected to be current after the warning.
        int tab;
    };
    const Case cases[] = {
        {"nothing at all (the tab stays)", "", "", "", "", "画像ファイルが指定されていません。", 1},
        {"all messages empty", "p.png", "", "", "", "スタート時のメッセージが指定されていません。", 0},
        {"only the picture message empty", "p.png", "s", "c", "", "画像表示時のメッセージが指定されていません。", 2},
        {"only the clear message empty", "p.png", "s", "", "x", "クリア時のメッセージが指定されていません。", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // fillStageEditor leaves tab 2 current; setting tab 1 next makes the tab the check chooses
        // visible, and makes the first case check that the tab stays where it is.
        fillStageEditor(&editor, {c.path, c.start, c.clear, c.shown});
        tabs()->setCurrentIndex(1);
        // A fresh script for each case; it ends with the loop body, so the next case's script is
        // the newest.
        ModalScript script;
        script.press(QMessageBox::Ok);
        editor.findChild<QPushButton*>("ok")->click();
        EXPECT_EQ(script.texts(), std::vector<std::string>{c.expected});
        EXPECT_EQ(script.boxes()[0].caption, "確認 [Kerbloom 追加データ作成]");
        EXPECT_EQ(script.boxes()[0].icon, QMessageBox::Warning);
        // A refused OK leaves the editor open.
        EXPECT_TRUE(editor.isVisible());
        EXPECT_EQ(tabs()->currentIndex(), c.tab);
    }
}

TEST_F(StageEditorTest, OkWithEverythingFilledGivesTheRecordSpacesCountAsText)
{
    // A start message of a single space counts as filled: OK accepts it and keeps it unchanged.
    const maker::StageRecord record{"p.png", " ", "クリア\n二行", "絵"};
    fillStageEditor(&editor, record);
    editor.findChild<QPushButton*>("ok")->click();
    EXPECT_EQ(editor.result(), QDialog::Accepted);
    EXPECT_EQ(editor.record(), record);
}

TEST_F(StageEditorTest, StartsWithTheRecordItIsGiven)
{
    const maker::StageRecord record = stage("given.png");
    maker::StageEditor given(dialog_.get(), record);
    EXPECT_EQ(given.findChild<QLineEdit*>("picturePath")->text().toStdString(), record.picturePath);
    EXPECT_EQ(given.findChild<QPlainTextEdit*>("message")->toPlainText().toStdString(), record.startMessage);
    // A given record opens on the start tab, showing its start message.
    EXPECT_EQ(given.findChild<QTabBar*>("tabs")->currentIndex(), 0);
}

TEST_F(StageEditorTest, DroppingAFolderChangesNothingAFileSetsThePath)
{
    pathField()->setText("kept");
    // A dropped folder is ignored and the path stays "kept".
    drop(&editor, {QString::fromStdString(scratch_.path())});
    EXPECT_EQ(pathField()->text(), "kept");
    const std::string file = picture("dropped.png");
    // From a drop of a file and a folder, the file becomes the path.
    drop(&editor, {QString::fromStdString(file), QString::fromStdString(scratch_.path())});
    EXPECT_EQ(pathField()->text().toStdString(), file);
    const std::string other = picture("other.png");
    // A drop on the message area also sets the path and adds no text to the message.
    drop(message()->viewport(), {QString::fromStdString(other)});
    EXPECT_EQ(pathField()->text().toStdString(), other);
    EXPECT_TRUE(message()->toPlainText().isEmpty());
}

TEST_F(StageEditorTest, MessagesShowInASixteenPixelFixedPitchJapaneseFont)
{
    const QFontInfo info(message()->font());
    EXPECT_EQ(info.pixelSize(), 16);
    EXPECT_EQ(info.family(), QStringLiteral("IPAGothic"));
    // Fixed pitch as Japanese faces have it: every half-width character one
    // cell, every full-width character two.
    const QFontMetrics metrics(message()->font());
    // The width of 'i' is the cell: 'W' must match it and a full-width character must be twice it.
    const int cell = metrics.horizontalAdvance(QLatin1Char('i'));
    EXPECT_EQ(metrics.horizontalAdvance(QLatin1Char('W')), cell);
    EXPECT_EQ(metrics.horizontalAdvance(QChar(0x3042)), 2 * cell);
}

} // namespace
