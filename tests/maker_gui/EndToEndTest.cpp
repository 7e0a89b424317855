// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A package made through the dialogs, played by the game's add-on loader and
// reopened in the maker.
#include <QFile>
#include <QMenu>
#include <QMenuBar>

#include "content/EntryLayout.h"
#include "game/addon/AddOnData.h"
#include "support/Cp932.h"
#include "tests/game/GameFixture.h"
#include "tests/images/ImageFixtures.h"
#include "tests/maker_gui/GuiFixture.h"

namespace {

using Texts = std::vector<std::string>;

class MakerToGame : public kerbloom::test::GameFixture, public MakerGui {
protected:
    std::string gameText(uint32_t index)
    {
        const auto* bytes = reinterpret_cast<const char*>(game.readText(index));
        return tovi::cp932ToUtf8(bytes).value_or("(not CP932)");
    }
    // Answers the open dialog with the package, then the password dialog, whose title must match
    // before the password is typed and OK is clicked.
    void reopenThroughTheDialogs(const std::string& package, const QString& password)
    {
        ModalScript script;
        script.chooseFile(package).then([password](QWidget* input) {
            ASSERT_EQ(input->windowTitle(), QStringLiteral("編集パスワード確認"));
            input->findChild<QLineEdit*>("password")->setText(password);
            input->findChild<QPushButton*>("ok")->click();
        });
        // Triggers the first action of the menu bar's first menu, so this helper depends on that
        // entry staying the open command.
        dialog_->findChild<QMenuBar*>()->actions().first()->menu()->actions().first()->trigger();
        EXPECT_TRUE(script.finished());
        // No message box text was recorded, so the reopen raised no warning or error.
        EXPECT_EQ(script.texts(), Texts{});
    }
};

TEST_F(MakerToGame, ThreeStagesBuiltInTheDialogsPlayInTheGameAndReopen)
{
    // One stage from each picture format a user may pick.
    fixtures::writeFile(path("second.bmp"), fixtures::makeBmp(640, 480, {}, 2));
    fixtures::writeFile(path("third.jpg"), fixtures::makeJpeg(640, 480, {}, 3));
    // Each stage() call rewrites first.png with its own seed, so the file ends with the seed-3
    // pattern; only stage 0 keeps that path, and the messages still follow the stage numbers 1 to
    // 3.
    std::vector<maker::StageRecord> stages = {stage("first.png", 1), stage("first.png", 2), stage("first.png", 3)};
    stages[1].picturePath = path("second.bmp");
    stages[2].picturePath = path("third.jpg");
    addStages(stages);
    // The Japanese file name takes a non-ASCII path through the build, the game's loader and the
    // reopen.
    const std::string package = path("作品.ZUDA");
    buildPackage("ひみつ", picture("title.png", 9), "作者", package);

    // The game starts on standard data of one simple stage, so addOnInUse below shows the package
    // replaced it.
    startGame({"standard", {kerbloom::test::simpleStage(0)}});
    game.testPlayPassword = "ひみつ";
    kerbloom::AddOnData(game, {}).loadAddOn(package);
    EXPECT_TRUE(game.addOnInUse());
    EXPECT_TRUE(game.testPlay);
    EXPECT_EQ(game.archive().count(), 15u);
    // The author typed in the maker comes back from the credit entry, decoded from CP932.
    EXPECT_EQ(gameText(content::kAddOnBaseIndex + content::kCreditOffset), "作者");
    for (int s = 0; s < 3; ++s) {
        // Maps a stage number and a part to its archive index, counted from the add-on base.
        const auto entry = [s](content::StageEntry part) {
            return static_cast<uint32_t>(content::stageEntry(content::kAddOnBaseIndex, s, part));
        };
        EXPECT_NO_THROW(game.loadPicture(entry(content::stagePicture)));
        EXPECT_NE(game.picture, nullptr);
        // stage() wrote the start message with "\n", but the game reads "\r\n", so the expected
        // text is spelled out rather than taken from stages[s].
        EXPECT_EQ(gameText(entry(content::startMessage)), "ステージ" + std::to_string(s + 1) + "開始\r\n二行目");
        EXPECT_EQ(gameText(entry(content::clearMessage)), stages[s].clearMessage);
        EXPECT_EQ(gameText(entry(content::pictureMessage)), stages[s].pictureMessage);
    }

    // The game holds its package open; it lets go on return to the
    // standard data.
    kerbloom::AddOnData(game, {}).useStandardData();

    // Reopened in a fresh maker: the same stages, pictures as they were
    // stored, and a rebuild from what was reopened works.
    dialog_ = std::make_unique<maker::MainDialog>(work_.path());
    // A new MainDialog on the same work folder replaces the fixture's; resetting the unique_ptr
    // destroys the old one, and the fixture's destructor then hides this one.
    dialog_->show();
    reopenThroughTheDialogs(package, QStringLiteral("ひみつ"));
    EXPECT_EQ(listTexts(), (Texts{"first.png", "second.bmp", "third.jpg"}));
    ASSERT_EQ(dialog_->stages().size(), 3u);
    for (size_t s = 0; s < 3; ++s) {
        // The reopened start message equals the original with "\n", so the CR LF the game read is
        // turned back on reopen.
        EXPECT_EQ(dialog_->stages()[s].startMessage, stages[s].startMessage);
        EXPECT_EQ(dialog_->stages()[s].pictureMessage, stages[s].pictureMessage);
    }
    // The PNG and JPEG stages come back byte for byte; the BMP stage is left out of this
    // comparison.
    EXPECT_EQ(fixtures::readFile(dialog_->stages()[0].picturePath), fixtures::readFile(stages[0].picturePath));
    EXPECT_EQ(fixtures::readFile(dialog_->stages()[2].picturePath), fixtures::readFile(stages[2].picturePath));
    EXPECT_EQ(field("author")->text(), QStringLiteral("作者"));

    const std::string rebuilt = path("again.ZUDA");
    // The title path is whatever the reopen put in the field, so this rebuild takes nothing from
    // the first build's inputs.
    buildPackage("ひみつ", field("titlePath")->text().toStdString(), "作者", rebuilt);
    EXPECT_TRUE(QFile::exists(QString::fromStdString(rebuilt)));
}

} // namespace
