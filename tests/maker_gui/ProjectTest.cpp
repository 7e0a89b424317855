// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Work that is not lost: the question before unsaved work is replaced, and
// the project file of the command line saved and opened through the menu.
#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>

#include <sstream>

#include "maker/CommandLine.h"
#include "maker/Project.h"
#include "tests/images/ImageFixtures.h"
#include "tests/maker_gui/GuiFixture.h"

namespace {

using Texts = std::vector<std::string>;

// The question shown before a load or an open replaces unsaved work; the tests compare it whole.
const std::string kUnsaved = "保存されていない変更があります。\n変更を破棄して読み込みます。";

class ProjectTest : public GuiFixture {
protected:
    void trigger(const QString& text)
    {
        // The actions are looked up in the first menu of the dialog's menu bar.
        QMenu* menu = dialog_->findChild<QMenuBar*>()->actions().first()->menu();
        for (QAction* action : menu->actions()) {
            // The texts must match exactly, "&" mnemonics included; a text that no action has
            // fails the test, with that text as the message.
            if (action->text() == text) {
                action->trigger();
                return;
            }
        }
        ADD_FAILURE() << text.toStdString();
    }
    void saveProject(const std::string& target)
    {
        ModalScript script;
        // Answers the save dialog with the target, then the confirmation box; the check after it
        // demands exactly one box, which names the saved path.
        script.chooseFile(target).press(QMessageBox::Ok);
        trigger(QStringLiteral("名前を付けてプロジェクトを保存(&A)..."));
        EXPECT_TRUE(script.finished());
        EXPECT_EQ(script.texts(), Texts{"プロジェクトを保存しました。\n\n" + target});
    }
    // A state of the dialog worth keeping: a BMP among the pictures and two
    // stages of one file name.
    void makeWork()
    {
        tovi::Dir(path("b"), true);
        fixtures::writeFile(path("b/one.bmp"), fixtures::makeBmp(640, 480, {}, 4));
        // Stages 1 and 3 start with the same picture name; stage 3 then moves to one.bmp in
        // another folder, so two stages have pictures called "one".
        std::vector<maker::StageRecord> stages = {stage("one.png", 1), stage("two.png", 2), stage("one.png", 3)};
        stages[2].picturePath = path("b/one.bmp");
        addStages(stages);
        field("titlePath")->setText(QString::fromStdString(picture("title.png", 7)));
        field("author")->setText(QStringLiteral("作者"));
    }
};

} // namespace

TEST_F(ProjectTest, TheMenuOffersProjectsBesidePackages)
{
    QStringList texts;
    for (QAction* action : dialog_->findChild<QMenuBar*>()->actions().first()->menu()->actions())
        texts << action->text();
    // The empty QString is the separator, whose action has empty text.
    EXPECT_EQ(
        texts,
        (QStringList{QStringLiteral("データファイルロード(&L)"), QString(), QStringLiteral("プロジェクトを開く(&O)..."),
                     QStringLiteral("最近使ったプロジェクト(&R)"), QStringLiteral("プロジェクトを上書き保存(&S)"),
                     QStringLiteral("名前を付けてプロジェクトを保存(&A)...")}));
}

TEST_F(ProjectTest, UnsavedWorkIsGivenUpOnlyAfterTheQuestion)
{
    // Nothing to lose: no question.
    ModalScript untouched;
    // An empty path cancels the file dialog. With nothing changed yet, the dialog opens straight
    // away and no box is seen.
    untouched.chooseFile("");
    trigger(QStringLiteral("データファイルロード(&L)"));
    EXPECT_TRUE(untouched.finished());
    EXPECT_TRUE(untouched.boxes().empty());

    // From here on there is work to lose, and both commands must ask.
    addStages({stage("s.png")});
    for (const QString& command :
         {QStringLiteral("データファイルロード(&L)"), QStringLiteral("プロジェクトを開く(&O)...")}) {
        ModalScript refused;
        refused.press(QMessageBox::Cancel);
        trigger(command);
        EXPECT_TRUE(refused.finished());
        // Exactly one box: after Cancel, no file dialog follows.
        ASSERT_EQ(refused.boxes().size(), 1u);
        EXPECT_EQ(refused.boxes()[0].text, kUnsaved);
        EXPECT_EQ(refused.boxes()[0].icon, QMessageBox::Question);
        EXPECT_EQ(refused.boxes()[0].defaultButton, QMessageBox::Cancel);
        EXPECT_EQ(listTexts(), Texts{"s.png"});

        ModalScript given;
        // Agreeing and then cancelling the file dialog keeps the work and leaves it unsaved, which
        // is why the second command in the loop asks again.
        given.press(QMessageBox::Ok).chooseFile("");
        trigger(command);
        EXPECT_TRUE(given.finished());
    }

    // Saved work is no longer at stake.
    saveProject(path("kept/project.txt"));
    ModalScript saved;
    saved.chooseFile("");
    trigger(QStringLiteral("プロジェクトを開く(&O)..."));
    EXPECT_TRUE(saved.finished());
    EXPECT_TRUE(saved.boxes().empty());
}

TEST_F(ProjectTest, ProjectSavedAndOpenedAgainGivesTheSameWork)
{
    makeWork();
    // Taken before saving, so the reopened project can be compared field by field.
    const maker::PackageContents before = dialog_->contents();
    const Texts listBefore = listTexts();
    const std::string project = path("work/project.txt");
    saveProject(project);

    // The project is the command line's: it builds as it is.
    std::ostringstream out, err;
    // Exit code 0 from the command-line build shows that the project file the dialog wrote is
    // valid input for it.
    EXPECT_EQ(maker::runCommandLine({"build", project, "-o", path("p.ZUDA"), "--no-password"}, out, err), 0)
        << err.str();

    // Changes after the save make the work unsaved again, so reopening must first pass through the
    // question.
    addStages({stage("later.png", 9)});
    field("author")->setText(QStringLiteral("別人"));
    ModalScript script;
    script.press(QMessageBox::Ok).chooseFile(project);
    trigger(QStringLiteral("プロジェクトを開く(&O)..."));
    EXPECT_TRUE(script.finished());
    EXPECT_EQ(script.texts(), Texts{kUnsaved});

    const maker::PackageContents after = dialog_->contents();
    EXPECT_EQ(after.author, before.author);
    EXPECT_EQ(listTexts(), listBefore);
    // Pictures are compared by their bytes, not their paths, because the paths change on saving.
    EXPECT_EQ(fixtures::readFile(after.titlePath), fixtures::readFile(before.titlePath));
    ASSERT_EQ(after.stages.size(), before.stages.size());
    for (size_t i = 0; i < before.stages.size(); ++i) {
        EXPECT_EQ(after.stages[i].startMessage, before.stages[i].startMessage);
        EXPECT_EQ(after.stages[i].clearMessage, before.stages[i].clearMessage);
        EXPECT_EQ(after.stages[i].pictureMessage, before.stages[i].pictureMessage);
        EXPECT_EQ(fixtures::readFile(after.stages[i].picturePath), fixtures::readFile(before.stages[i].picturePath));
        // Every stage picture is opened from the "pictures" folder beside the project file,
        // wherever it was before.
        EXPECT_EQ(QFileInfo(QString::fromStdString(after.stages[i].picturePath)).absolutePath().toStdString(),
                  path("work/pictures"));
    }
    // Opened, the work counts as saved until it changes.
    ModalScript quiet;
    quiet.chooseFile("");
    trigger(QStringLiteral("データファイルロード(&L)"));
    // No box even though the file dialog is cancelled: the work just opened counts as saved.
    EXPECT_TRUE(quiet.boxes().empty());
}

TEST_F(ProjectTest, AHandMadeProjectOpensForEditing)
{
    picture("t.png");
    picture("s.png", 3);
    // Each message file holds "m" and a newline; the check below expects only "m", so the trailing
    // newline is not part of the message.
    for (const char* name : {"a.txt", "b.txt", "c.txt"})
        fixtures::writeFile(path(name), {'m', '\n'});
    const std::string text = "# by hand\ntitle = t.png\nauthor = 手作り\npassword = env:KERBLOOM_PW\n"
                             "[stage]\npicture = s.png\nstart = a.txt\nclear = b.txt\npicture-message = c.txt\n";
    fixtures::writeFile(path("hand.txt"), fixtures::Bytes(text.begin(), text.end()));
    ModalScript script;
    script.chooseFile(path("hand.txt"));
    trigger(QStringLiteral("プロジェクトを開く(&O)..."));
    EXPECT_TRUE(script.finished());
    // Relative names in the project resolve against the folder the project file is in.
    EXPECT_EQ(field("titlePath")->text().toStdString(), path("t.png"));
    EXPECT_EQ(field("author")->text(), QStringLiteral("手作り"));
    EXPECT_EQ(dialog_->stages(), (std::vector<maker::StageRecord>{{path("s.png"), "m", "m", "m"}}));

    // Saved again, its password line stays as the author wrote it.
    saveProject(path("again/project.txt"));
    // The password line is read back from the newly saved file, unchanged.
    EXPECT_EQ(maker::Project::load(path("again/project.txt")).password, "env:KERBLOOM_PW");
}

TEST_F(ProjectTest, AProjectThatCannotBeReadKeepsTheWork)
{
    addStages({stage("s.png")});
    const std::string text = "[stage]\npicture = x.png\nstart = missing.txt\nclear = m\npicture-message = m\n";
    fixtures::writeFile(path("bad.txt"), fixtures::Bytes(text.begin(), text.end()));
    ModalScript script;
    // Three windows in order: the question, the file dialog, then the error about the missing
    // message file.
    script.press(QMessageBox::Ok).chooseFile(path("bad.txt")).press(QMessageBox::Ok);
    trigger(QStringLiteral("プロジェクトを開く(&O)..."));
    EXPECT_TRUE(script.finished());
    EXPECT_EQ(script.texts(), (Texts{kUnsaved, "ファイルが見つかりません。\n\n" + path("missing.txt")}));
    // The failed open leaves the stage list as it was.
    EXPECT_EQ(listTexts(), Texts{"s.png"});
}
