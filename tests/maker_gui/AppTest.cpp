// The application's run: the working folder lives exactly as long as the
// main dialog, and a folder that cannot be made stops the maker with a message.
#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include "maker/CMyApp.h"
#include "tests/images/ImageFixtures.h"
#include "tests/maker_gui/GuiFixture.h"

namespace {

class AppRun : public GuiFixture {
protected:
    AppRun() : savedTmp_(qgetenv("TMPDIR")) {}
    ~AppRun() override { qputenv("TMPDIR", savedTmp_); }

    QByteArray savedTmp_;
};

TEST_F(AppRun, TheWorkingFolderLivesAsLongAsTheMainDialog)
{
    qputenv("TMPDIR", QByteArray::fromStdString(scratch_.path()));
    const QString folder = QString::fromStdString(path("ZUD"));
    ModalScript script;
    script
        .then([&](QWidget* dialog) {
            EXPECT_NE(dynamic_cast<CMainDialog*>(dialog), nullptr);
            EXPECT_TRUE(QFileInfo(folder).isDir());
            dialog->close();
        })
        .press(QMessageBox::Ok);
    EXPECT_EQ(CMyApp::runMainDialog(), 0);
    EXPECT_TRUE(script.finished());
    EXPECT_EQ(script.texts(), std::vector<std::string>{"終了します。"});
    EXPECT_FALSE(QFileInfo::exists(folder));
}

TEST_F(AppRun, AFolderThatCannotBeMadeStopsTheMakerWithAMessage)
{
    const std::string notAFolder = path("file");
    fixtures::writeFile(notAFolder, {'x'});
    qputenv("TMPDIR", QByteArray::fromStdString(notAFolder));
    ModalScript script;
    script.press(QMessageBox::Ok);
    EXPECT_EQ(CMyApp::runMainDialog(), 1);
    EXPECT_EQ(script.texts(), std::vector<std::string>{"テンポラリディレクトリの作成に失敗しました。"});
    EXPECT_EQ(script.boxes()[0].caption, "エラー [Kerbloom 追加データ作成]");
}

} // namespace

namespace {

TEST(MakerProgram, WithoutAScreenItPointsToTheCommandLineInsteadOfAborting)
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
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
