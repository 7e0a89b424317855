// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Work is not lost: closing asks about unsaved work, every edit can be taken
// back and done again, projects save with Ctrl+S, and the work of a run that
// was killed is offered at the next start.
#include <csignal>
#include <cstdlib>
#include <functional>
#include <iostream>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QTest>
#include <QUndoStack>

#include "maker/Autosave.h"
#include "maker/MakerApp.h"
#include "maker/Project.h"
#include "tests/maker_gui/GuiFixture.h"

namespace {

using Texts = std::vector<std::string>;

// The text of the box that closing with unsaved edits shows; the killed-run test expects it as
// well, when the restored dialog is closed without saving.
const std::string kUnsaved = "保存されていない変更があります。";

// What the main dialog shows, password and selection included.
struct Shown {
    maker::PackageContents contents;
    QString password;
    int selected;
    // The defaulted comparison takes all three members, so an undo that restored the stages but
    // not the password field or the selected row would still fail the checks.
    bool operator==(const Shown&) const = default;
};

class UnsavedWork : public GuiFixture {
protected:
    Shown shown() const { return {dialog_->contents(), field("password")->text(), list()->currentRow()}; }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        // Keys go to the active window: the main dialog again once a modal
        // window it opened is gone.
        dialog_->activateWindow();
        // An ASSERT in a void helper leaves only press() on failure, but the test is still marked
        // failed.
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog_.get()));
        QWidget* focus = QApplication::focusWidget();
        // Falls back to the dialog itself when no widget has focus, so the shortcut still reaches
        // the window.
        QTest::keyClick(focus != nullptr ? focus : dialog_.get(), key, modifiers);
    }
    void select(int row) { list()->setCurrentRow(row); }
};

TEST_F(UnsavedWork, CloseWithUnsavedWorkAsksAndCancelKeepsEverything)
{
    // Two stages are added as two separate edits, which is why the undo stack is expected to hold
    // 2 at the end.
    addStages({stage("one.png", 1), stage("two.png", 2)});
    const Shown before = shown();
    // The answers are queued before close(), because close() opens the box itself and the script
    // has to answer it from within that call.
    ModalScript script;
    script.press(QMessageBox::Cancel);
    dialog_->close();
    ASSERT_TRUE(script.finished());
    ASSERT_EQ(script.texts(), Texts{kUnsaved});
    EXPECT_EQ(script.boxes()[0].caption, "確認 [Kerbloom 追加データ作成]");
    EXPECT_EQ(script.boxes()[0].defaultButton, QMessageBox::Cancel);
    EXPECT_TRUE(dialog_->isVisible());
    // Cancel must leave everything as it was: the window open, the same contents, password and
    // row, and no edit dropped from the undo stack.
    EXPECT_EQ(shown(), before);
    EXPECT_EQ(dialog_->undoStack()->count(), 2);
}

TEST_F(UnsavedWork, SaveAtCloseAsksForAPlaceThenCloses)
{
    addStages({stage("one.png", 1)});
    const std::string project = path("saved/project.txt");
    ModalScript script;
    // Save has no place yet, so the answers go in order: Save in the question, the project path in
    // the file chooser, then Ok in the box that reports the save.
    script.press(QMessageBox::Save).chooseFile(project).press(QMessageBox::Ok);
    dialog_->close();
    ASSERT_TRUE(script.finished());
    EXPECT_FALSE(dialog_->isVisible());
    // Loaded back from disk, so the check covers what was written rather than what the dialog
    // still holds.
    EXPECT_EQ(maker::Project::load(project).stages.size(), 1u);
}

TEST_F(UnsavedWork, DiscardClosesAndSavedWorkAsksOnlyWhetherToEnd)
{
    addStages({stage("one.png", 1)});
    ModalScript discard;
    discard.press(QMessageBox::Discard);
    dialog_->close();
    EXPECT_TRUE(discard.finished());
    EXPECT_FALSE(dialog_->isVisible());

    dialog_->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog_.get()));
    // Ctrl+S asks for a place the first time only.
    ModalScript save;
    // Only one chooseFile for two Ctrl+S presses, since the second save reuses the place. The
    // three Ok answers go to the two save reports and to the box shown at close.
    save.chooseFile(path("p/project.txt")).press(QMessageBox::Ok).press(QMessageBox::Ok).press(QMessageBox::Ok);
    press(Qt::Key_S, Qt::ControlModifier);
    press(Qt::Key_S, Qt::ControlModifier);
    dialog_->close();
    EXPECT_TRUE(save.finished());
    const std::string saved = "プロジェクトを保存しました。\n\n" + path("p/project.txt");
    EXPECT_EQ(save.texts(), (Texts{saved, saved, "終了します。"}));
    EXPECT_FALSE(dialog_->isVisible());
}

struct EditCase {
    const char* name;
    std::function<void(UnsavedWork&)> edit;
};

class UndoRedo : public UnsavedWork, public testing::WithParamInterface<EditCase> {};

TEST_P(UndoRedo, EachEditIsTakenBackAndDoneAgainByTheKeys)
{
    addStages({stage("one.png", 1), stage("two.png", 2), stage("three.png", 3)});
    // Row 1 is the middle of three, so moving up, moving down, deleting and changing each have a
    // stage to act on.
    select(1);
    const Shown before = shown();
    GetParam().edit(*this);
    const Shown after = shown();
    // Each edit must change what is shown, or the undo and redo checks below would pass without
    // testing anything.
    ASSERT_NE(after, before);

    list()->setFocus();
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(shown(), before);
    press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(shown(), after);
    // The same keys from within a field: the dialog's undo, not the field's.
    field("author")->setFocus();
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(shown(), before);
    press(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(shown(), after);
}

void typeInto(UnsavedWork& test, const char* name, const QString& text)
{
    QLineEdit* field = test.field(name);
    field->setFocus();
    // Key by key, as typing gives them; the text of a key may be any
    // character.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

INSTANTIATE_TEST_SUITE_P(
    Edits, UndoRedo,
    testing::Values(EditCase{"Title", [](UnsavedWork& t) { typeInto(t, "titlePath", "title.png"); }},
                    EditCase{"Author", [](UnsavedWork& t) { typeInto(t, "author", "作者"); }},
                    EditCase{"Password", [](UnsavedWork& t) { typeInto(t, "password", "secret"); }},
                    EditCase{"TitleDropped", [](UnsavedWork& t) { t.drop(t.dialog_.get(), {"/pictures/drop.png"}); }},
                    EditCase{"Add", [](UnsavedWork& t) { t.addStages({t.stage("four.png", 4)}); }},
                    EditCase{"Remove",
                             [](UnsavedWork& t) {
                                 // The delete button asks for confirmation. The script lives for
                                 // the whole lambda, so it is still there to answer during
                                 // click().
                                 ModalScript script;
                                 script.press(QMessageBox::Ok);
                                 t.click("delete");
                             }},
                    EditCase{"MoveUp", [](UnsavedWork& t) { t.click("up"); }},
                    EditCase{"MoveDown", [](UnsavedWork& t) { t.click("down"); }},
                    EditCase{"Change",
                             [](UnsavedWork& t) {
                                 ModalScript script;
                                 script.editStage(t.stage("other.png", 9));
                                 t.click("change");
                             }}),
    [](const testing::TestParamInfo<EditCase>& info) { return std::string(info.param.name); });

TEST_F(UnsavedWork, RecentProjectsOpenFromTheMenu)
{
    addStages({stage("one.png", 1)});
    const std::string project = path("recent/project.txt");
    ModalScript script;
    script.chooseFile(project).press(QMessageBox::Ok);
    press(Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(script.finished());
    // Kept from the saved state, before the second stage is added, so the later check can tell
    // that opening the project brought back the saved contents.
    const maker::PackageContents saved = dialog_->contents();

    addStages({stage("two.png", 2)});
    auto* recent = dialog_->findChild<QMenuBar*>()->actions().first()->menu()->findChild<QMenu*>();
    ASSERT_NE(recent, nullptr);
    // Emitted by hand, since the menu is never popped up and its items are expected only after
    // aboutToShow.
    emit recent->aboutToShow();
    ASSERT_FALSE(recent->actions().isEmpty());
    EXPECT_EQ(recent->actions().first()->text().toStdString(), project);
    ModalScript replace;
    // Answers the one box that opening the recent project shows while the second stage is still
    // unsaved.
    replace.press(QMessageBox::Ok);
    recent->actions().first()->trigger();
    EXPECT_TRUE(replace.finished());
    EXPECT_EQ(dialog_->stages().size(), saved.stages.size());
    EXPECT_EQ(dialog_->stages()[0].startMessage, saved.stages[0].startMessage);
}

// The run that is killed: it edits, waits for its copy and says so, then
// waits to be killed. Started by the test below only.
TEST_F(UnsavedWork, DISABLED_KilledRun)
{
    // The parent test passes its own state folder, so the autosave lands where that test will look
    // for it.
    setenv("XDG_STATE_HOME", qgetenv("KERBLOOM_KILLED_STATE").constData(), 1);
    maker::Autosave autosave;
    dialog_->useAutosave(&autosave);
    typeInto(*this, "author", "作者");
    addStages({maker::StageRecord{qgetenv("KERBLOOM_KILLED_PICTURE").toStdString(), "開始", "クリア", "絵"}});
    // std::endl flushes the line, so the parent sees "edited" through the pipe before the kill.
    std::cout << "edited" << std::endl;
    // Never ends by itself. This is why the test is disabled and runs only when the test below
    // starts it with --gtest_also_run_disabled_tests.
    for (;;)
        QTest::qWait(1000);
}

TEST_F(UnsavedWork, WorkOfAKilledRunIsOfferedAndRestoredAtTheNextStart)
{
    const std::string state = path("state");
    const std::string picture = this->picture("killed.png", 5);
    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("KERBLOOM_KILLED_STATE", QString::fromStdString(state));
    environment.insert("KERBLOOM_KILLED_PICTURE", QString::fromStdString(picture));
    run.setProcessEnvironment(environment);
    // Runs this same test program again, limited to the killed run.
    run.start(QCoreApplication::applicationFilePath(),
              {"--gtest_also_run_disabled_tests", "--gtest_filter=UnsavedWork.DISABLED_KilledRun"});
    ASSERT_TRUE(run.waitForStarted());
    QByteArray output;
    // Reads until "edited" appears, the child stops, or 30 seconds pass with no output.
    while (!output.contains("edited") && run.state() == QProcess::Running && run.waitForReadyRead(30000))
        output += run.readAllStandardOutput();
    ASSERT_TRUE(output.contains("edited")) << output.toStdString() << run.readAllStandardError().toStdString();
    ::kill(static_cast<pid_t>(run.processId()), SIGKILL);
    ASSERT_TRUE(run.waitForFinished());

    const QByteArray ownState = qgetenv("XDG_STATE_HOME");
    // Points this process at the child's state folder, so the next start finds the leftover
    // autosave.
    qputenv("XDG_STATE_HOME", QByteArray::fromStdString(state));
    ModalScript script;
    // Ok answers the recovery notice. The callback then checks the restored main dialog and closes
    // it, and that close raises the unsaved-work box, which is answered with Discard.
    script.press(QMessageBox::Ok)
        .then([&](QWidget* window) {
            auto* main = dynamic_cast<maker::MainDialog*>(window);
            ASSERT_NE(main, nullptr);
            EXPECT_EQ(main->contents().author, "作者");
            ASSERT_EQ(main->stages().size(), 1u);
            EXPECT_EQ(main->stages()[0], (maker::StageRecord{picture, "開始", "クリア", "絵"}));
            window->close();
        })
        .press(QMessageBox::Discard);
    EXPECT_EQ(maker::MakerApp::runMainDialog(), 0);
    EXPECT_TRUE(script.finished());
    EXPECT_EQ(script.texts(),
              (Texts{"前回の作業が保存されないまま終了しました。\n自動保存された作業を復元します。", kUnsaved}));
    // Recovered once and closed cleanly: nothing is left to offer.
    EXPECT_TRUE(maker::Autosave(state + "/kerbloom/autosave").leftover().empty());
    qputenv("XDG_STATE_HOME", ownState);
}

} // namespace
