// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Fitting a refused picture from the stage editor: the offer, the dialog's
// frame and OK writing a new 640 x 480 file that the editor takes, with the
// source left as it was.
#include <QAction>
#include <QImage>
#include <QTest>

#include <filesystem>

#include "maker/FitDialog.h"
#include "maker/FrameView.h"
#include "maker/PictureData.h"
#include "maker/PictureFit.h"
#include "maker/StageEditor.h"
#include "support/ImageHeader.h"
#include "tests/images/ImageFixtures.h"
#include "tests/maker_gui/GuiFixture.h"

namespace {

// Opens a stage editor over the main dialog and waits for it to be active, so the fit dialog it
// starts and the key clicks sent there get the focus.
class FitDialogTest : public GuiFixture {
protected:
    // Base classes are built before members, so dialog_ already exists when editor is given it as
    // parent.
    FitDialogTest() : editor(dialog_.get())
    {
        editor.show();
        EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == &editor; }));
    }
    QLineEdit* pathField() { return editor.findChild<QLineEdit*>("picturePath"); }
    QPushButton* fitButton() { return editor.findChild<QPushButton*>("fit"); }
    // Names the picture in the editor and presses the offered fit button,
    // the script answering the dialog.
    void fit(const std::string& source, ModalScript& script)
    {
        pathField()->setText(QString::fromStdString(source));
        // The button is shown only for a picture the editor refuses; the streamed source names the
        // case that was not refused.
        ASSERT_TRUE(fitButton()->isVisibleTo(&editor)) << source;
        fitButton()->click();
        EXPECT_TRUE(script.finished());
    }
    // The editor has no project file here, so fitted pictures go beside the source, into a folder
    // inside the scratch folder.
    std::string picturesFolder() { return path("pictures"); }

    maker::StageEditor editor;
};

// The frame moved one step right with the arrow key, then OK.
ModalScript::Step moveAndAccept()
{
    return [](QWidget* dialog) {
        auto* view = dialog->findChild<maker::FrameView*>("frameView");
        ASSERT_NE(view, nullptr) << "expected the fit dialog";
        // The frame's first position is taken as centred; after Right its x may only grow, and
        // EXPECT_GE also passes when it could not move at all.
        const QRect centred = view->frame();
        QTest::keyClick(view, Qt::Key_Right);
        EXPECT_GE(view->frame().x(), centred.x());
        EXPECT_EQ(view->frame().size(), centred.size());
        dialog->findChild<QPushButton*>("ok")->click();
    };
}

// An 800 x 600 picture in WebP; the save asserts that Qt has a WEBP writer.
void writeWebP(const std::string& path)
{
    QImage image(800, 600, QImage::Format_RGB32);
    image.fill(QColor(40, 160, 90));
    ASSERT_TRUE(image.save(QString::fromStdString(path), "WEBP"));
}

} // namespace

TEST_F(FitDialogTest, PhotosScreenshotsAndWebPicturesAreFittedAndTaken)
{
    // A 6000 x 4000 photo (3:2) and a 1920 x 1080 screenshot with PNG colour type 6, truecolour
    // with alpha, both far from 640 x 480.
    fixtures::writeFile(path("phone.jpg"), fixtures::makeJpeg(6000, 4000));
    fixtures::writeFile(path("shot.png"), fixtures::makePng(1920, 1080, {.colorType = 6}));
    writeWebP(path("web.webp"));
    const struct {
        const char* source;
        const char* written;
    } cases[] = {
        {"phone.jpg", "phone-640x480.jpg"},
        {"shot.png", "shot-640x480.png"},
        {"web.webp", "web-640x480.png"},
    };
    for (const auto& c : cases) {
        const std::string source = path(c.source);
        // The source's bytes are kept to prove the fit writes a new file and leaves the source
        // untouched.
        const fixtures::Bytes before = fixtures::readFile(source);
        ModalScript script;
        script.then(moveAndAccept());
        fit(source, script);

        const std::string written = picturesFolder() + "/" + c.written;
        EXPECT_EQ(pathField()->text().toStdString(), written);
        const fixtures::Bytes bytes = fixtures::readFile(written);
        // The size is checked by the project's own header reader and again by fixtures::identify,
        // so one reader's mistake cannot hide a wrong size.
        const std::optional<tovi::ImageHeader> header = tovi::readImageHeader(bytes.data(), bytes.size());
        ASSERT_TRUE(header.has_value()) << c.source;
        EXPECT_EQ(header->width, 640) << c.source;
        EXPECT_EQ(header->height, 480) << c.source;
        EXPECT_EQ(fixtures::identify(written, "%wx%h"), "640x480") << c.source;
        EXPECT_EQ(fixtures::readFile(source), before) << c.source;
        EXPECT_TRUE(maker::PictureData::judge(written).picture.has_value()) << c.source;
        // Once the path names the fitted file, the picture suits and the offer goes away.
        EXPECT_FALSE(fitButton()->isVisibleTo(&editor)) << c.source;
    }
    // The loop leaves web-640x480.png in the field; the editor must accept it along with the three
    // messages.
    fillStageEditor(&editor, {pathField()->text().toStdString(), "始まり", "おわり", "絵"});
    editor.findChild<QPushButton*>("ok")->click();
    EXPECT_EQ(editor.result(), QDialog::Accepted);
}

TEST_F(FitDialogTest, CancelWritesNothing)
{
    const std::string source = path("shot.png");
    fixtures::writeFile(source, fixtures::makePng(1920, 1080));
    ModalScript script;
    script.then([](QWidget* dialog) { dialog->findChild<QPushButton*>("cancel")->click(); });
    fit(source, script);
    EXPECT_EQ(pathField()->text().toStdString(), source);
    // The pictures folder is made only when a fitted file is written, so a cancel leaves no folder
    // behind.
    EXPECT_FALSE(std::filesystem::exists(picturesFolder()));
    EXPECT_TRUE(fitButton()->isVisibleTo(&editor));
}

TEST_F(FitDialogTest, NoFitIsOfferedForAPictureThatSuitsOrIsDamaged)
{
    pathField()->setText(QString::fromStdString(picture("fine.png")));
    EXPECT_FALSE(fitButton()->isVisibleTo(&editor));
    // A 640 x 480 PNG with one pixel byte flipped is damaged rather than the wrong size, and no
    // fit is offered for it either.
    fixtures::writeFile(path("bad.png"), fixtures::withFlippedPixelByte(fixtures::makePng(640, 480)));
    pathField()->setText(QString::fromStdString(path("bad.png")));
    EXPECT_FALSE(fitButton()->isVisibleTo(&editor));
}

TEST(FitDialogFolder, PicturesGoBesideTheProjectElseBesideTheSource)
{
    // With an empty project path the folder goes beside the source; with a project it goes beside
    // the project file.
    EXPECT_EQ(maker::FitDialog::picturesFolder({}, "/photos/phone.jpg"), QStringLiteral("/photos/pictures"));
    EXPECT_EQ(maker::FitDialog::picturesFolder(QStringLiteral("/work/game/project.txt"), "/photos/phone.jpg"),
              QStringLiteral("/work/game/pictures"));
}

TEST_F(GuiFixture, TheTitlePictureIsFittedFromTheMenu)
{
    const std::string source = path("title.png");
    fixtures::writeFile(source, fixtures::makePng(1920, 1080));
    auto* fitTitle = dialog_->findChild<QAction*>("fitTitle");
    ASSERT_NE(fitTitle, nullptr);
    EXPECT_FALSE(fitTitle->isEnabled());
    field("titlePath")->setText(QString::fromStdString(source));
    // The action turns on only once titlePath names a picture that needs fitting.
    ASSERT_TRUE(fitTitle->isEnabled());
    ModalScript script;
    script.then([](QWidget* dialog) { dialog->findChild<QPushButton*>("ok")->click(); });
    fitTitle->trigger();
    EXPECT_TRUE(script.finished());
    // The main dialog has no project here, so the fitted title goes beside its source in the
    // scratch folder.
    EXPECT_EQ(field("titlePath")->text().toStdString(), path("pictures/title-640x480.png"));
    EXPECT_FALSE(fitTitle->isEnabled());
}
