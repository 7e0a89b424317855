// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The application's run: the working folder lives exactly as long as the
// main dialog, and a folder that cannot be made stops the maker with a message.
#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include "maker/MakerApp.h"
#include "maker/PackageBuilder.h"
#include "support/Random.h"
#include "tests/images/ImageFixtures.h"
#include "tests/maker_gui/GuiFixture.h"

namespace {

// Drives MakerApp::runMainDialog while a ModalScript answers each modal window in turn. The tests
// check three things: the temporary working folder exists only while the main dialog is open, a
// package given at start is reopened behind its password dialog, and a folder that cannot be made
// stops the run. A last test starts the built program with no display at all. AppRun saves TMPDIR
// when constructed and restores it when destroyed, because two tests point it elsewhere.
class AppRun : public GuiFixture {
protected:
    AppRun() : savedTmp_(qgetenv("TMPDIR")) {}
    ~AppRun() override { qputenv("TMPDIR", savedTmp_); }

    QByteArray savedTmp_;
};

TEST_F(AppRun, TheWorkingFolderLivesAsLongAsTheMainDialog)
{
    // TMPDIR points at the scratch folder, so the working folder "ZUD" appears where path() can
    // see it.
    qputenv("TMPDIR", QByteArray::fromStdString(scratch_.path()));
    const QString folder = QString::fromStdString(path("ZUD"));
    ModalScript script;
    // The first step runs while the main dialog is open, when the folder must exist. Closing the
    // dialog brings up the "終了します。" box, which press(Ok) answers. Once runMainDialog returns, the
    // folder must be gone.
    script
        .then([&](QWidget* dialog) {
            EXPECT_NE(dynamic_cast<maker::MainDialog*>(dialog), nullptr);
            EXPECT_TRUE(QFileInfo(folder).isDir());
            dialog->close();
        })
        .press(QMessageBox::Ok);
    EXPECT_EQ(maker::MakerApp::runMainDialog(), 0);
    EXPECT_TRUE(script.finished());
    EXPECT_EQ(script.texts(), std::vector<std::string>{"終了します。"});
    EXPECT_FALSE(QFileInfo::exists(folder));
}

// As a file manager starts it for a package: the password dialog first, then
// the main dialog holds the package.
TEST_F(AppRun, APackageGivenIsReopenedPasswordFirst)
{
    const std::string package = path("given.ZUDA");
    tovi::Random random;
    // The package is written directly with PackageBuilder, with password "secret" and two stages,
    // so the reopened dialog must list exactly two.
    maker::PackageBuilder(random).build(
        {maker::Password("secret"), picture("title.png"), "作者名", {stage("one.png", 1), stage("two.png", 2)}},
        package);
    ModalScript script;
    // The password dialog comes first, with the package's path already filled in; the main dialog
    // only appears after the right password.
    script
        .then([&](QWidget* input) {
            EXPECT_EQ(input->windowTitle(), QStringLiteral("編集パスワード確認"));
            EXPECT_EQ(input->findChild<QLineEdit*>("path")->text().toStdString(), package);
            input->findChild<QLineEdit*>("password")->setText("secret");
            input->findChild<QPushButton*>("ok")->click();
        })
        .then([&](QWidget* dialog) {
            auto* main = dynamic_cast<maker::MainDialog*>(dialog);
            ASSERT_NE(main, nullptr);
            EXPECT_EQ(main->stages().size(), 2u);
            EXPECT_EQ(main->findChild<QLineEdit*>("author")->text(), QStringLiteral("作者名"));
            dialog->close();
        })
        .press(QMessageBox::Ok);
    EXPECT_EQ(maker::MakerApp::runMainDialog(package), 0);
    EXPECT_TRUE(script.finished());
    EXPECT_EQ(script.texts(), std::vector<std::string>{"終了します。"});
}

TEST_F(AppRun, AFolderThatCannotBeMadeStopsTheMakerWithAMessage)
{
    const std::string notAFolder = path("file");
    fixtures::writeFile(notAFolder, {'x'});
    // TMPDIR names a regular file, so no folder can be made inside it. The run returns 1 after
    // exactly one error box with the maker's caption.
    qputenv("TMPDIR", QByteArray::fromStdString(notAFolder));
    ModalScript script;
    script.press(QMessageBox::Ok);
    EXPECT_EQ(maker::MakerApp::runMainDialog(), 1);
    EXPECT_EQ(script.texts(), std::vector<std::string>{"テンポラリディレクトリの作成に失敗しました。"});
    EXPECT_EQ(script.boxes()[0].caption, "エラー [Kerbloom 追加データ作成]");
}

} // namespace

namespace {

TEST(MakerProgram, WithoutAScreenItPointsToTheCommandLineInsteadOfAborting)
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Without these three variables Qt has no platform to open a window on. The program must still
    // exit normally with code 1 and point to --help on stderr.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(name);
    program.setProcessEnvironment(environment);
    program.start(KERBLOOM_MAKER_PROGRAM, {});
    ASSERT_TRUE(program.waitForFinished());
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 1);
    EXPECT_TRUE(QString::fromUtf8(program.readAllStandardError()).contains("kerbloom-maker --help"));
}

} // namespace
