// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main dialog: keys, confirmations, the stage list and building.
#include <QProgressDialog>
#include <QTest>

#include "maker/PackageReader.h"
#include "tests/images/ImageFixtures.h"
#include "tests/maker_gui/GuiFixture.h"

namespace {

// Message boxes are compared by their exact text, so any change to the dialog's wording must be
// made here too.
const std::string kNoPassword = "編集パスワードが指定されていません。\nパスワード無しでデータを作成します。";
const std::string kNoTitle = "タイトル画像が指定されていません。";
const std::string kNoAuthor = "作成者名が入力されていません。\n作者不明でデータを作成します。";
const std::string kNoStages = "データが1つも指定されていません。";
const std::string kNoSelection = "項目が選択されていません。";
const std::string kConfirm = "確認 [Kerbloom 追加データ作成]";
const std::string kError = "エラー [Kerbloom 追加データ作成]";

using Texts = std::vector<std::string>;

class MainDialogTest : public GuiFixture {
protected:
    // Returns -1 when nothing is selected, otherwise the row of the first selected item.
    int selectedRow() const
    {
        const auto selected = list()->selectedItems();
        return selected.isEmpty() ? -1 : list()->row(selected.first());
    }
    // Reads the dialog's stage records rather than the list widget, so the tests can check that
    // model and list agree.
    std::vector<std::string> stagePaths() const
    {
        std::vector<std::string> paths;
        for (const maker::StageRecord& stage : dialog_->stages())
            paths.push_back(stage.picturePath);
        return paths;
    }
    // Three stages with pictures a.png, b.png and c.png and seeds 1 to 3.
    void addThree() { addStages({stage("a.png", 1), stage("b.png", 2), stage("c.png", 3)}); }
};

TEST_F(MainDialogTest, EnterDoesNothing)
{
    ModalScript script; // any window opening would fail the test
    for (const char* name : {"password", "titlePath", "author"})
        QTest::keyClick(field(name), Qt::Key_Return);
    // Enter on the list and Return on the dialog itself must not take the default-button path that
    // would accept the dialog.
    QTest::keyClick(list(), Qt::Key_Enter);
    QTest::keyClick(dialog_.get(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_TRUE(dialog_->isVisible());
    EXPECT_TRUE(script.boxes().empty());
}

// Escape, the window's close box and the close button all ask before closing, and Cancel keeps the
// dialog open.
TEST_F(MainDialogTest, EscapeCloseBoxAndCloseButtonAskFirst)
{
    ModalScript script;
    // Answers are used in the order the boxes open, one Cancel for each of the three routes.
    script.press(QMessageBox::Cancel).press(QMessageBox::Cancel).press(QMessageBox::Cancel);
    QTest::keyClick(dialog_.get(), Qt::Key_Escape);
    dialog_->close();
    click("close");
    EXPECT_TRUE(dialog_->isVisible());
    ASSERT_EQ(script.texts(), Texts(3, "終了します。"));
    EXPECT_EQ(script.boxes()[0].caption, kConfirm);
    EXPECT_EQ(script.boxes()[0].icon, QMessageBox::Question);
    EXPECT_EQ(script.boxes()[0].defaultButton, QMessageBox::Ok);

    // Only once OK is pressed does Escape close the dialog, and the result is Rejected.
    script.press(QMessageBox::Ok);
    QTest::keyClick(dialog_.get(), Qt::Key_Escape);
    EXPECT_FALSE(dialog_->isVisible());
    EXPECT_EQ(dialog_->result(), QDialog::Rejected);
    EXPECT_TRUE(script.finished());
}

// The checks run as password question, title warning, author question, stage warning. In case two,
// OK to the password leads to the title warning, and that warning stops the build before the
// author is asked.
TEST_F(MainDialogTest, BuildChecksInOrderAndStopsWhereTheUserSays)
{
    struct Case {
        const char* what;
        std::string password;
        bool title;
        std::string author;
        std::vector<QMessageBox::StandardButton> answers;
        Texts expected;
    };
    const std::string title = picture("title.png");
    const Case cases[] = {
        {"no password, cancelled", "", true, "a", {QMessageBox::Cancel}, {kNoPassword}},
        {"empty title stops before the author",
         "",
         false,
         "",
         {QMessageBox::Ok, QMessageBox::Ok},
         {kNoPassword, kNoTitle}},
        {"no author, cancelled", "pw", true, "", {QMessageBox::Cancel}, {kNoAuthor}},
        {"password, then author, then stages",
         "",
         true,
         "",
         {QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok},
         {kNoPassword, kNoAuthor, kNoStages}},
        {"everything but stages", "pw", true, "a", {QMessageBox::Ok}, {kNoStages}},
    };
    // The fixture adds no stages, so every case that gets past the title and author ends at the
    // stage warning.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        field("password")->setText(QString::fromStdString(c.password));
        field("titlePath")->setText(c.title ? QString::fromStdString(title) : QString());
        field("author")->setText(QString::fromStdString(c.author));
        ModalScript script;
        for (const auto answer : c.answers)
            script.press(answer);
        click("build");
        EXPECT_TRUE(script.finished());
        EXPECT_EQ(script.texts(), c.expected);
        for (const ModalScript::Box& box : script.boxes()) {
            // The password and author boxes are questions with Cancel as default; the title and
            // stage boxes are warnings with OK as default.
            const bool question = box.text == kNoPassword || box.text == kNoAuthor;
            EXPECT_EQ(box.caption, kConfirm);
            EXPECT_EQ(box.icon, question ? QMessageBox::Question : QMessageBox::Warning) << box.text;
            EXPECT_EQ(box.defaultButton, question ? QMessageBox::Cancel : QMessageBox::Ok) << box.text;
        }
    }
}

TEST_F(MainDialogTest, EmptyPasswordAndAuthorAskTwiceAndWriteUnknownAuthor)
{
    addStages({stage("s.png")});
    field("titlePath")->setText(QString::fromStdString(picture("title.png")));
    const std::string target = path("out.ZUDA");
    ModalScript script;
    // Two confirmations, then the save dialog, then the box reporting the built file.
    script.press(QMessageBox::Ok).press(QMessageBox::Ok).chooseFile(target).press(QMessageBox::Ok);
    click("build");
    EXPECT_TRUE(script.finished());
    EXPECT_EQ(script.texts(), (Texts{kNoPassword, kNoAuthor, "データを作成しました。\n\n" + target}));
    // The field stays empty; the unknown author is written only into the package.
    EXPECT_TRUE(field("author")->text().isEmpty());

    // The package is unlocked with the empty password that was confirmed.
    EXPECT_EQ(reopenInCore(target, "").author, "不明");
}

TEST_F(MainDialogTest, SaveDialogCancelledWritesNothing)
{
    addStages({stage("s.png")});
    field("password")->setText("pw");
    field("titlePath")->setText(QString::fromStdString(picture("title.png")));
    field("author")->setText("a");
    ModalScript script;
    // An empty choice cancels the save dialog; no box follows and no .ZUDA file appears in the
    // scratch folder.
    script.chooseFile("");
    click("build");
    EXPECT_TRUE(script.finished());
    EXPECT_TRUE(script.boxes().empty());
    EXPECT_TRUE(QDir(QString::fromStdString(scratch_.path())).entryList({"*.ZUDA"}).isEmpty());
}

TEST_F(MainDialogTest, BuildErrorsShowTheirMessageAndLeaveNoFile)
{
    addStages({stage("s.png")});
    const std::string broken = path("broken.png");
    // Seven bytes that are not a PNG, and a file with only a GIF signature, one per error path.
    fixtures::writeFile(broken, {'n', 'o', 't', ' ', 'p', 'n', 'g'});
    const std::string gif = path("title.gif");
    fixtures::writeFile(gif, {'G', 'I', 'F'});
    const std::string target = path("out.ZUDA");
    field("password")->setText("pw");
    field("author")->setText("a");

    // An unreadable picture: the loader's own message comes first, under the
    // application's name, then the maker's with the error caption, all before
    // the save dialog would open.
    field("titlePath")->setText(QString::fromStdString(broken));
    ModalScript script;
    script.press(QMessageBox::Ok).press(QMessageBox::Ok);
    click("build");
    ASSERT_EQ(script.boxes().size(), 2u);
    EXPECT_EQ(script.boxes()[0].caption, "Kerbloom 追加データ作成");
    // This message puts a blank line before the path, while the unknown-format one below uses a
    // single newline; both are checked exactly.
    EXPECT_EQ(script.boxes()[1].text, "タイトル画像: 画像ファイルがロードできません。\n\n" + broken);
    EXPECT_EQ(script.boxes()[1].caption, kError);
    EXPECT_EQ(script.boxes()[1].icon, QMessageBox::Warning);

    field("titlePath")->setText(QString::fromStdString(gif));
    ModalScript unknown;
    unknown.press(QMessageBox::Ok);
    click("build");
    EXPECT_EQ(unknown.texts(), Texts{"タイトル画像: 不明なフォーマットのデータです。\n" + gif});

    // A character that packages cannot store is named with its field.
    field("titlePath")->setText(QString::fromStdString(picture("title.png")));
    // U+1F600 has no CP932 code, so the build stops with an error naming the author field.
    field("author")->setText(QStringLiteral("作者\U0001F600"));
    ModalScript emoji;
    emoji.press(QMessageBox::Ok);
    click("build");
    ASSERT_EQ(emoji.boxes().size(), 1u);
    EXPECT_NE(emoji.boxes()[0].text.find("作者名"), std::string::npos) << emoji.boxes()[0].text;
    EXPECT_EQ(emoji.boxes()[0].caption, kError);
    // None of the three failed builds created the target file.
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(target)));
}

TEST_F(MainDialogTest, UpOnFirstAndDownOnLastDoNothingOtherMovesFollowTheSelection)
{
    addThree();
    const auto original = stagePaths();
    click("up"); // no selection
    click("down");
    list()->setCurrentRow(0);
    click("up");
    list()->setCurrentRow(2);
    click("down");
    EXPECT_EQ(stagePaths(), original);
    EXPECT_EQ(listTexts(), (Texts{"a.png", "b.png", "c.png"}));

    // Trace: row 0 down gives b, a, c with row 1 selected; down gives b, c, a (row 2); up gives b,
    // a, c (row 1); up gives a, b, c (row 0).
    list()->setCurrentRow(0);
    click("down");
    EXPECT_EQ(listTexts(), (Texts{"b.png", "a.png", "c.png"}));
    EXPECT_EQ(stagePaths(), (Texts{original[1], original[0], original[2]}));
    EXPECT_EQ(selectedRow(), 1);
    click("down");
    click("up");
    click("up");
    EXPECT_EQ(stagePaths(), (Texts{original[0], original[1], original[2]}));
    EXPECT_EQ(selectedRow(), 0);
}

TEST_F(MainDialogTest, DeleteAsksWithCancelAsDefault)
{
    addThree();
    ModalScript script;
    // In order: OK to the no-selection warning, Cancel to the first delete question, OK to the
    // second.
    script.press(QMessageBox::Ok).press(QMessageBox::Cancel).press(QMessageBox::Ok);
    click("delete"); // no selection
    list()->setCurrentRow(1);
    click("delete");
    EXPECT_EQ(listTexts(), (Texts{"a.png", "b.png", "c.png"}));
    click("delete");
    EXPECT_TRUE(script.finished());
    EXPECT_EQ(script.texts(), (Texts{kNoSelection, "データを削除します。", "データを削除します。"}));
    EXPECT_EQ(script.boxes()[0].icon, QMessageBox::Warning);
    EXPECT_EQ(script.boxes()[1].icon, QMessageBox::Question);
    EXPECT_EQ(script.boxes()[1].defaultButton, QMessageBox::Cancel);
    EXPECT_EQ(listTexts(), (Texts{"a.png", "c.png"}));
    EXPECT_EQ(dialog_->stages().size(), 2u);
    // The model's second record is now c's, so the model dropped the same row as the list.
    EXPECT_EQ(dialog_->stages()[1].startMessage, stage("c.png", 3).startMessage);
    // After a delete, nothing is selected.
    EXPECT_EQ(selectedRow(), -1);
}

TEST_F(MainDialogTest, ChangeEditsACopyAndKeepsTheSelection)
{
    addThree();
    ModalScript warnOnly;
    warnOnly.press(QMessageBox::Ok);
    click("change");
    EXPECT_EQ(warnOnly.texts(), Texts{kNoSelection});

    const maker::StageRecord before = dialog_->stages()[1];
    list()->setCurrentRow(1);
    ModalScript cancelled;
    // The editor opens on the selected record; refilling its fields and cancelling must leave the
    // record as it was.
    cancelled.then([&](QWidget* editor) {
        EXPECT_EQ(editor->findChild<QLineEdit*>("picturePath")->text().toStdString(), before.picturePath);
        fillStageEditor(editor, stage("other.png", 9));
        editor->findChild<QPushButton*>("cancel")->click();
    });
    click("change");
    // The whole record is compared, so any field the cancelled edit touched would show.
    EXPECT_EQ(dialog_->stages()[1], before);

    const maker::StageRecord changed = stage("z.png", 7);
    ModalScript script;
    script.editStage(changed);
    click("change");
    EXPECT_TRUE(script.finished());
    EXPECT_EQ(dialog_->stages()[1], changed);
    EXPECT_EQ(listTexts(), (Texts{"a.png", "z.png", "c.png"}));
    // A change keeps the edited row selected.
    EXPECT_EQ(selectedRow(), 1);
}

TEST_F(MainDialogTest, AddAppendsWithoutChangingTheSelection)
{
    addStages({stage("a.png", 1)});
    list()->setCurrentRow(0);
    addStages({stage("b.png", 2)});
    EXPECT_EQ(listTexts(), (Texts{"a.png", "b.png"}));
    EXPECT_EQ(selectedRow(), 0);
}

TEST_F(MainDialogTest, DropTakesTheFirstFileAndIgnoresFolders)
{
    const std::string first = picture("first.png");
    field("titlePath")->setText("kept");
    // A folder among the dropped paths makes the whole drop ignored, even though the second path
    // is a file.
    drop(dialog_.get(), {QString::fromStdString(scratch_.path()), QString::fromStdString(first)});
    EXPECT_EQ(field("titlePath")->text(), "kept");
    // Of two files only the first is taken.
    drop(dialog_.get(), {QString::fromStdString(first), QString::fromStdString(picture("second.png"))});
    EXPECT_EQ(field("titlePath")->text().toStdString(), first);

    // Dropped onto a field, a file still goes to the dialog: the path, not
    // the file's address as text.
    const std::string other = picture("other.png");
    for (const char* name : {"author", "titlePath"}) {
        drop(field(name), {QString::fromStdString(other)});
        EXPECT_EQ(field("titlePath")->text().toStdString(), other);
        // The text form of the drop is not typed into the field it landed on.
        EXPECT_TRUE(field("author")->text().isEmpty());
    }
    // On the stage list it is a new stage's picture instead.
    ModalScript script;
    script.then([&](QWidget* editor) {
        EXPECT_EQ(editor->findChild<QLineEdit*>("picturePath")->text().toStdString(), first);
        editor->findChild<QPushButton*>("cancel")->click();
    });
    // Item views take drag events on their viewport, so the drop goes there.
    drop(list()->viewport(), {QString::fromStdString(first)});
    EXPECT_TRUE(script.finished());
    // A drop on the list opens the editor and leaves the title path alone.
    EXPECT_EQ(field("titlePath")->text().toStdString(), other);
}

TEST_F(MainDialogTest, FieldsTakeNoMoreThanTheirCp932Bytes)
{
    struct Case {
        const char* field;
        QString typed;
        int kept;
    };
    const Case cases[] = {
        {"password", QString(25, 'p'), 20},
        {"author", QString(12, QChar(0x3042)), 9},  // あ: two bytes each
        {"author", QString(20, QChar(0xFF71)), 18}, // ｱ: one byte each
        {"titlePath", QString(300, 'x'), 259},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        QLineEdit* edit = field(c.field);
        edit->clear();
        for (const QChar ch : c.typed)
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        EXPECT_EQ(edit->text().size(), c.kept);
        // An input method's text and a paste go in as far as they fit.
        edit->clear();
        QInputMethodEvent commit;
        commit.setCommitString(c.typed);
        QApplication::sendEvent(edit, &commit);
        EXPECT_EQ(edit->text().size(), c.kept);
        // The field is already full, so inserting at the start adds nothing and the text stays the
        // first kept characters.
        edit->setCursorPosition(0);
        edit->insert(c.typed);
        EXPECT_EQ(edit->text().size(), c.kept);
        EXPECT_EQ(edit->text(), c.typed.left(c.kept));
    }
}

TEST_F(MainDialogTest, PathsGivenByTheProgramKeepTheirEnd)
{
    // The path is 1 + 140 + 1 + 140 + 4 = 286 characters, past the 259 the field takes from
    // typing, yet a dropped path is kept whole.
    const std::string longPath = "/" + std::string(140, 'x') + "/" + std::string(140, 'y') + ".png";
    drop(dialog_.get(), {QString::fromStdString(longPath)});
    EXPECT_EQ(field("titlePath")->text().toStdString(), longPath);
}

} // namespace

namespace {

// Ten stages, and an existing target holding "old", so the save dialog asks before overwriting.
class BuildProgress : public GuiFixture {
protected:
    BuildProgress()
    {
        std::vector<maker::StageRecord> stages;
        for (int i = 0; i < 10; ++i)
            stages.push_back(stage("s" + std::to_string(i) + ".png", i));
        addStages(stages);
        field("password")->setText("pw");
        field("titlePath")->setText(QString::fromStdString(picture("title.png")));
        field("author")->setText("a");
        fixtures::writeFile(target, {'o', 'l', 'd'});
    }
    // Members are set up before the constructor body runs, so target is ready when the body writes
    // to it.
    const std::string target = path("many.ZUDA");
};

TEST_F(BuildProgress, ManyStagesShowTheirProgress)
{
    int maximum = 0;
    ModalScript script;
    // In order: choose the file, confirm the overwrite, read the progress dialog, acknowledge the
    // finished build.
    script.chooseFile(target)
        .press(QMessageBox::Yes)
        .then([&](QWidget* window) {
            auto* progress = qobject_cast<QProgressDialog*>(window);
            ASSERT_NE(progress, nullptr);
            maximum = progress->maximum();
        })
        .press(QMessageBox::Ok);
    click("build");
    EXPECT_TRUE(script.finished());
    // Ten stages give a progress maximum of eleven.
    EXPECT_EQ(maximum, 11);
    EXPECT_EQ(reopenInCore(target, "pw").stages.size(), 10u);
}

TEST_F(BuildProgress, CancellingKeepsTheOldFileAndSaysNothing)
{
    ModalScript script;
    script.chooseFile(target).press(QMessageBox::Yes).then([](QWidget* window) {
        // The progress dialog is cancelled as soon as it opens.
        qobject_cast<QProgressDialog*>(window)->cancel();
    });
    click("build");
    EXPECT_TRUE(script.finished());
    EXPECT_EQ(script.boxes().size(), 1u); // the file dialog's overwrite question only
    // The old bytes are still there, so a cancelled build does not replace the target.
    EXPECT_EQ(fixtures::readFile(target), (fixtures::Bytes{'o', 'l', 'd'}));
}

} // namespace
