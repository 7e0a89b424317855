// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Checks when the author chooses: a picture's thumbnail and verdict as soon as
// it is named, the stage list's rows, and a build that selects the stage at
// fault.
#include <QLabel>
#include <QListWidget>
#include <QStyle>

#include "maker/StageListDelegate.h"
#include "tests/images/ImageFixtures.h"
#include "tests/maker_gui/GuiFixture.h"

namespace {

using Texts = std::vector<std::string>;

// Checks the maker's picture checks as the author sees them in the dialogs. The title field and
// the stage editor judge a picture whenever it is typed, browsed or dropped. The stage list's
// delegate builds each row's text and icon, and refused stages carry a warning icon and their
// verdict as a tooltip. A failing build selects the offending row before its message appears.
// kSuits is the verdict for an acceptable picture. kGrey answers the single-component 640x480 JPEG
// that grey() writes, and a refusal prefixes it with the place, such as "タイトル画像: " or "ステージ2の画像:
// ".
const std::string kSuits = "640 × 480、24ビットの PNG 画像です。";
const std::string kGrey = "グレースケール(8ビット)の画像です。24ビットで保存してください。";

std::string verdictIn(QWidget* window)
{
    return window->findChild<QLabel*>("verdict")->text().toStdString();
}

bool thumbnailIn(QWidget* window)
{
    const QPixmap pixmap = window->findChild<QLabel*>("thumbnail")->pixmap();
    return !pixmap.isNull();
}

// What a row of the stage list shows.
class RowView : public maker::StageListDelegate {
public:
    // Calls the protected initStyleOption to read the text and icon the delegate would paint for a
    // row, without painting anything.
    QStyleOptionViewItem shown(const QModelIndex& index) const
    {
        QStyleOptionViewItem option;
        initStyleOption(&option, index);
        return option;
    }
};

class ChecksTest : public GuiFixture {
protected:
    std::string grey()
    {
        // One component makes a greyscale JPEG, which is the case kGrey describes.
        fixtures::writeFile(path("grey.jpg"), fixtures::makeJpeg(640, 480, {.components = 1}));
        return path("grey.jpg");
    }
    // The ways a picture is named: typed, browsed and dropped.
    void name(const char* how, QWidget* window, const std::string& picture)
    {
        if (std::string(how) == "typed") {
            // The main dialog holds the title path; any other window is treated as a stage editor
            // with a picturePath field.
            QLineEdit* field = window->findChild<QLineEdit*>(window == dialog_.get() ? "titlePath" : "picturePath");
            field->setText(QString::fromStdString(picture));
        } else if (std::string(how) == "browsed") {
            ModalScript script;
            script.chooseFile(picture);
            window->findChild<QPushButton*>("browse")->click();
            EXPECT_TRUE(script.finished());
        } else {
            drop(window, {QString::fromStdString(picture)});
        }
    }
};

} // namespace

// For each way of naming, a good picture is followed by a bad one. Each verdict must therefore
// replace the last, and the thumbnail must disappear for the refusal. Clearing the field empties
// the verdict.
TEST_F(ChecksTest, TheTitlePictureIsJudgedAsSoonAsItIsNamed)
{
    const std::string good = picture("good.png"), bad = grey();
    for (const char* how : {"typed", "browsed", "dropped"}) {
        name(how, dialog_.get(), good);
        EXPECT_EQ(verdictIn(dialog_.get()), kSuits) << how;
        EXPECT_TRUE(thumbnailIn(dialog_.get())) << how;
        name(how, dialog_.get(), bad);
        EXPECT_EQ(verdictIn(dialog_.get()), "タイトル画像: " + kGrey) << how;
        EXPECT_FALSE(thumbnailIn(dialog_.get())) << how;
    }
    field("titlePath")->clear();
    EXPECT_EQ(verdictIn(dialog_.get()), "");
}

// With the list empty, the editor opened by "add" is for stage 1, so its refusal names "ステージ1".
// The good picture's verdict carries no prefix.
TEST_F(ChecksTest, TheStageEditorJudgesItsPictureAsSoonAsItIsNamed)
{
    const std::string good = picture("good.png"), bad = grey();
    for (const char* how : {"typed", "browsed", "dropped"}) {
        std::vector<std::pair<std::string, bool>> seen;
        ModalScript script;
        script.then([&](QWidget* editor) {
            name(how, editor, bad);
            seen.emplace_back(verdictIn(editor), thumbnailIn(editor));
            name(how, editor, good);
            seen.emplace_back(verdictIn(editor), thumbnailIn(editor));
            editor->findChild<QPushButton*>("cancel")->click();
        });
        click("add");
        EXPECT_TRUE(script.finished());
        EXPECT_EQ(seen,
                  (std::vector<std::pair<std::string, bool>>{{"ステージ1の画像: " + kGrey, false}, {kSuits, true}}))
            << how;
    }
    // An editor opened on a stage shows its picture's verdict at once, and
    // names the stage in a refusal.
    addStages({stage("s.png"), stage("t.png")});
    // t.png is replaced by a greyscale JPEG after the stage was added. The editor opened on row 1
    // must judge the file as it is now, giving stage 2's refusal.
    fixtures::writeFile(path("t.png"), fixtures::makeJpeg(640, 480, {.components = 1}));
    list()->setCurrentRow(1);
    std::string opened;
    ModalScript change;
    change.then([&](QWidget* editor) {
        opened = verdictIn(editor);
        editor->findChild<QPushButton*>("cancel")->click();
    });
    click("change");
    EXPECT_EQ(opened, "ステージ2の画像: " + kGrey);
}

// Name and message share one text, separated by U+2028. "短い" is shown whole. The long message
// appears as its first twelve characters and an ellipsis, cut before its second line.
TEST_F(ChecksTest, EachRowShowsNumberThumbnailNameAndTheStartOfItsMessage)
{
    maker::StageRecord first = stage("春.png", 1), second = stage("夏.png", 2);
    first.startMessage = "短い";
    second.startMessage = "とても長いスタート時のメッセージです\n二行目";
    addStages({first, second});
    const RowView view;
    const QStyleOptionViewItem one = view.shown(list()->model()->index(0, 0));
    const QStyleOptionViewItem two = view.shown(list()->model()->index(1, 0));
    // The name above the message, a line apart.
    EXPECT_EQ(one.text, QStringLiteral("1. 春.png\u2028短い"));
    EXPECT_EQ(two.text, QStringLiteral("2. 夏.png\u2028とても長いスタート時のメ…"));
    EXPECT_FALSE(one.icon.isNull());
    EXPECT_FALSE(two.icon.isNull());
    // Moved, a stage takes its new number.
    list()->setCurrentRow(1);
    // After b moves up to row 0, its row text must start with the new number 1.
    click("up");
    EXPECT_TRUE(view.shown(list()->model()->index(0, 0)).text.startsWith("1. 夏.png"));
}

TEST_F(ChecksTest, ABuildThatFindsAFaultSelectsTheStageAtFault)
{
    addStages({stage("a.png", 1), stage("b.png", 2), stage("c.png", 3)});
    maker::StageRecord faulty = stage("b.png", 2);
    faulty.picturePath = grey();
    // "change" on row 1 swaps stage 2's picture for the greyscale one. The selection then moves to
    // row 0, so the build itself has to move it back to row 1.
    list()->setCurrentRow(1);
    ModalScript edit;
    edit.editStage(faulty);
    click("change");
    list()->setCurrentRow(0);
    field("password")->setText("pw");
    field("titlePath")->setText(QString::fromStdString(picture("t.png")));
    field("author")->setText("a");
    int selectedWhenShown = -1;
    ModalScript script;
    // The current row is read while the message box is still up, proving the fault was selected
    // before the author sees the message.
    script.then([&](QWidget* box) {
        selectedWhenShown = list()->currentRow();
        qobject_cast<QMessageBox*>(box)->button(QMessageBox::Ok)->click();
    });
    click("build");
    EXPECT_TRUE(script.finished());
    // The refusal joins the place and cause, the picture's path and the verdict, separated by
    // blank lines.
    EXPECT_EQ(script.texts(), Texts{"ステージ2の画像: 画像が24bitカラー画像ではありません。\n\n" + faulty.picturePath +
                                    "\n\n" + kGrey});
    EXPECT_EQ(selectedWhenShown, 1);
}

namespace {

TEST_F(ChecksTest, ARefusedStageIsMarkedInTheListWithItsVerdict)
{
    maker::StageRecord refused = stage("b.png", 2);
    refused.picturePath = grey();
    addStages({stage("a.png", 1), refused});
    // The accepted row's tooltip is the bare verdict. The refused row names its stage, and its
    // icon matches the style's warning icon when both are drawn at 16 pixels.
    EXPECT_EQ(list()->item(0)->toolTip().toStdString(), kSuits);
    EXPECT_EQ(list()->item(1)->toolTip().toStdString(), "ステージ2の画像: " + kGrey);
    EXPECT_EQ(list()->item(1)->icon().pixmap(16).toImage(),
              dialog_->style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(16).toImage());
}

TEST_F(ChecksTest, TheLongestVerdictFitsTheEditorWhole)
{
    const std::string wide = path("wide.png");
    // A 6000x480 picture draws one of the longest verdicts the editor can show.
    fixtures::writeFile(wide, fixtures::makePng(6000, 480, {}));
    ModalScript script;
    script.then([&](QWidget* editor) {
        auto* verdict = editor->findChild<QLabel*>("verdict");
        ASSERT_FALSE(verdict->text().isEmpty());
        // Measures the height the label's text needs when wrapped to the label's width. That
        // height must not exceed the label's own height, and the tooltip repeats the text in case
        // it is still cut.
        const QRect needed =
            verdict->fontMetrics().boundingRect(QRect(0, 0, verdict->width(), 0), Qt::TextWordWrap, verdict->text());
        EXPECT_LE(needed.height(), verdict->height()) << verdict->text().toStdString();
        EXPECT_EQ(verdict->toolTip(), verdict->text());
        editor->findChild<QPushButton*>("cancel")->click();
    });
    // The editor as the main dialog opens it for a dropped picture.
    drop(list(), {QString::fromStdString(wide)});
    EXPECT_TRUE(script.finished());
}

} // namespace
