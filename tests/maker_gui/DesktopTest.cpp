// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The maker on a desktop: Qt's own texts in Japanese, file dialogs that
// remember their folder and propose where packages go, the stage list's keys,
// drops and buttons, and dialogs that grow.
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>

#include <cstdlib>

#include "maker/StageEditor.h"
#include "tests/maker_gui/GuiFixture.h"

namespace {

using Texts = std::vector<std::string>;

// Tests the main dialog and the stage editor as a desktop user meets them. It covers Qt's standard
// texts in Japanese, file dialogs that reopen in the last folder and propose a package path under
// XDG_DATA_HOME, and the stage list's buttons, keys, double-click and drops. It also checks
// layouts that follow a resize. visibleTexts gathers the texts of visible widgets of one type, and
// resizeAndWait waits until the window manager has applied a size. DesktopTest's browseAndLook
// hands the file dialog that "browse" opens to a callback, then rejects it.
template <typename T>
QStringList visibleTexts(QWidget* window)
{
    QStringList texts;
    for (T* widget : window->findChildren<T*>())
        if (widget->isVisible())
            texts << widget->text();
    return texts;
}

// A window manager applies a resize when it gets to it; the layout follows
// at once.
void resizeAndWait(QWidget& window, QSize size)
{
    window.resize(size);
    // expandedTo clamps a request below the minimum, so asking for 10x10 waits for minimumSize
    // instead.
    const QSize want = size.expandedTo(window.minimumSize());
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.size() == want; }))
        << window.width() << " x " << window.height() << " instead of " << want.width() << " x " << want.height();
}

class DesktopTest : public GuiFixture {
protected:
    // The file dialog that browsing opens, looked at and cancelled.
    template <typename Look>
    void browseAndLook(Look look)
    {
        ModalScript script;
        script.then([&](QWidget* window) {
            auto* dialog = qobject_cast<QFileDialog*>(window);
            ASSERT_NE(dialog, nullptr);
            look(dialog);
            // Rejecting chooses no file, so the field keeps whatever it held.
            dialog->reject();
        });
        click("browse");
        EXPECT_TRUE(script.finished());
    }
    void select(int row) { list()->setCurrentRow(row); }
    bool enabled(const char* button) { return child<QPushButton>(button)->isEnabled(); }
};

} // namespace

TEST_F(DesktopTest, QtsOwnTextsAreJapanese)
{
    browseAndLook([](QFileDialog* dialog) {
        // Only visible buttons count, and there must be exactly these two in this order.
        EXPECT_EQ(visibleTexts<QPushButton>(dialog), (QStringList{"開く(&O)", "キャンセル"}));
        const QStringList labels = visibleTexts<QLabel>(dialog);
        EXPECT_TRUE(labels.contains("ファイル名(&N):")) << labels.join('|').toStdString();
        EXPECT_TRUE(labels.contains("ファイルの種類:")) << labels.join('|').toStdString();
    });
    const std::unique_ptr<QMenu> menu(field("author")->createStandardContextMenu());
    // The first action in a line edit's standard context menu is Undo, in Japanese with its
    // accelerator.
    EXPECT_TRUE(menu->actions().first()->text().startsWith("元に戻す(&U)"));
}

TEST_F(DesktopTest, FileDialogsOpenWhereAFileWasLastChosen)
{
    tovi::Dir(path("pictures"), true);
    const std::string chosen = picture("pictures/title.png");
    ModalScript script;
    script.chooseFile(chosen);
    click("browse");
    EXPECT_EQ(field("titlePath")->text().toStdString(), chosen);
    // The second browse must open in the folder of the file chosen by the first.
    browseAndLook(
        [&](QFileDialog* dialog) { EXPECT_EQ(dialog->directory().absolutePath().toStdString(), path("pictures")); });
}

TEST_F(DesktopTest, BuildProposesTheGamesFolderAndANameFromTheTitleAndSaysWhereThePackageWent)
{
    const std::string previous = std::getenv("XDG_DATA_HOME");
    // Pointing XDG_DATA_HOME at the scratch "data" folder makes the proposed place data/kerbloom.
    // The previous value is put back right after the build.
    setenv("XDG_DATA_HOME", path("data").c_str(), 1);
    addStages({stage("s.png")});
    field("password")->setText("pw");
    field("titlePath")->setText(QString::fromStdString(picture("夏の海.png")));
    field("author")->setText("作者");
    // The proposed name is the title picture's base name with ".ZUDA" added.
    const std::string target = path("data/kerbloom/夏の海.ZUDA");
    ModalScript script;
    script
        .then([&](QWidget* window) {
            auto* dialog = qobject_cast<QFileDialog*>(window);
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->directory().absolutePath().toStdString(), path("data/kerbloom"));
            EXPECT_EQ(dialog->findChild<QLineEdit*>("fileNameEdit")->text(), QStringLiteral("夏の海.ZUDA"));
            static_cast<QDialog*>(dialog)->accept();
        })
        .press(QMessageBox::Ok);
    click("build");
    setenv("XDG_DATA_HOME", previous.c_str(), 1);
    EXPECT_TRUE(script.finished());
    EXPECT_EQ(script.texts(), Texts{"データを作成しました。\n\n" + target});
    EXPECT_EQ(script.boxes()[0].icon, QMessageBox::Information);
    // Reopening the written package with its password proves it holds the one stage.
    EXPECT_EQ(reopenInCore(target, "pw").stages.size(), 1u);
}

TEST_F(DesktopTest, ArrowsOnlyWhereTheStageCanMove)
{
    addStages({stage("a.png", 1), stage("b.png", 2), stage("c.png", 3)});
    const struct {
        int row;
        bool up, down;
    } cases[] = {{-1, false, false}, {0, false, true}, {1, true, true}, {2, true, false}};
    for (const auto& c : cases) {
        select(c.row);
        // The selection is set explicitly after the current row, so the button state follows what
        // is actually selected.
        list()->clearSelection();
        if (c.row >= 0)
            list()->item(c.row)->setSelected(true);
        EXPECT_EQ(enabled("up"), c.up) << c.row;
        EXPECT_EQ(enabled("down"), c.down) << c.row;
    }
    select(1);
    // Moving b from the middle to the end leaves it last, so "down" turns off.
    click("down");
    EXPECT_EQ(listTexts(), (Texts{"a.png", "c.png", "b.png"}));
    EXPECT_FALSE(enabled("down"));
}

TEST_F(DesktopTest, DeleteAsksAndEnterOrADoubleClickEdits)
{
    addStages({stage("a.png", 1), stage("b.png", 2), stage("c.png", 3)});
    select(1);
    // Delete asks the same question both times. Cancel keeps b, and Ok then removes it.
    for (const auto answer : {QMessageBox::Cancel, QMessageBox::Ok}) {
        ModalScript script;
        script.press(answer);
        QTest::keyClick(list(), Qt::Key_Delete);
        EXPECT_EQ(script.texts(), Texts{"データを削除します。"});
    }
    EXPECT_EQ(listTexts(), (Texts{"a.png", "c.png"}));

    select(0);
    ModalScript entered;
    entered.then([&](QWidget* editor) {
        EXPECT_EQ(editor->findChild<QLineEdit*>("picturePath")->text().toStdString(), path("a.png"));
        editor->findChild<QPushButton*>("cancel")->click();
    });
    // Return opens the editor on the current row, a.png.
    QTest::keyClick(list(), Qt::Key_Return);
    EXPECT_TRUE(entered.finished());

    ModalScript clicked;
    clicked.editStage(stage("d.png", 4));
    const QPoint second = list()->visualItemRect(list()->item(1)).center();
    // The single click selects row 1 before the double-click opens its editor. editStage then
    // replaces that stage with the d.png record, including its clear message.
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, second);
    QTest::mouseDClick(list()->viewport(), Qt::LeftButton, {}, second);
    EXPECT_TRUE(clicked.finished());
    EXPECT_EQ(listTexts(), (Texts{"a.png", "d.png"}));
    EXPECT_EQ(dialog_->stages()[1].clearMessage, stage("d.png", 4).clearMessage);
}

TEST_F(DesktopTest, APictureDroppedOnTheListAddsAStage)
{
    const std::string dropped = picture("dropped.png");
    maker::StageRecord record = stage("other.png", 2);
    record.picturePath = dropped;
    ModalScript script;
    script.then([&](QWidget* editor) {
        EXPECT_EQ(editor->findChild<QLineEdit*>("picturePath")->text().toStdString(), dropped);
        fillStageEditor(editor, record);
        editor->findChild<QPushButton*>("ok")->click();
    });
    // Dropping on the list's viewport opens an editor with the picture already filled in. Only the
    // stage list changes; the title field stays empty.
    drop(list()->viewport(), {QString::fromStdString(dropped)});
    EXPECT_TRUE(script.finished());
    EXPECT_EQ(dialog_->stages(), std::vector<maker::StageRecord>{record});
    EXPECT_TRUE(field("titlePath")->text().isEmpty());
}

TEST_F(DesktopTest, DialogsGrowWithTheirListAndMessageButNeverShrink)
{
    // All the extra 200x150 must go to the list (and later the message box), while the corner
    // buttons move by exactly that amount.
    const QSize grow(200, 150);
    resizeAndWait(*dialog_, dialog_->minimumSize());
    const QRect listBefore = list()->geometry();
    const QRect closeBefore = child<QPushButton>("close")->geometry();
    resizeAndWait(*dialog_, dialog_->minimumSize() + grow);
    EXPECT_EQ(list()->geometry(), QRect(listBefore.topLeft(), listBefore.size() + grow));
    EXPECT_EQ(child<QPushButton>("close")->geometry(), closeBefore.translated(grow.width(), grow.height()));
    // Asking for 10x10 ends at the minimum size, so a dialog never shrinks below it.
    resizeAndWait(*dialog_, {10, 10});

    // The editor is built and shown directly with the dialog as parent, so its layout is tested
    // without going through "add".
    maker::StageEditor editor(dialog_.get());
    editor.show();
    resizeAndWait(editor, editor.minimumSize());
    auto* message = editor.findChild<QPlainTextEdit*>("message");
    auto* ok = editor.findChild<QPushButton*>("ok");
    const QRect messageBefore = message->geometry(), okBefore = ok->geometry();
    resizeAndWait(editor, editor.minimumSize() + grow);
    EXPECT_EQ(message->geometry(), QRect(messageBefore.topLeft(), messageBefore.size() + grow));
    EXPECT_EQ(ok->geometry(), okBefore.translated(grow.width(), grow.height()));
    resizeAndWait(editor, {10, 10});
}
