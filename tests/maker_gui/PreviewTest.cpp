// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The stage editor's preview pages a message exactly as the game's message
// window does: the game's paging code, page size and font.
#include <QFontInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include "content/ArchiveText.h"
#include "content/ReadPage.h"
#include "maker/MessagePreview.h"
#include "maker/StageEditor.h"
#include "support/Cp932.h"
#include "tests/maker_gui/GuiFixture.h"

namespace {

// A long message: full-width and ASCII text, a line longer than the window,
// short lines and an empty one.
const std::string kLong = "夏の海へようこそ。波の音を聞きながら、絵を少しずつ見つけてください。\n"
                          "Shift で回復、Ctrl で雨、Enter で時間停止です。\n\n"
                          "一\n二\n三\n四\n五\n"
                          "最後のページはここまで。";

// The pages as the game reads them, one readPage after another.
std::vector<std::string> gamePages(const std::string& message)
{
    const std::vector<uint8_t> stored = content::encodeText(message, "test");
    const unsigned char* cursor = stored.data();
    std::vector<std::string> pages;
    do
        pages.push_back(tovi::cp932ToUtf8(content::readPage(cursor)).value());
    while (*cursor != 0);
    return pages;
}

class PreviewTest : public GuiFixture {
protected:
    PreviewTest() : editor(dialog_.get(), {picture("p.png"), kLong, "クリア", "絵"}) { editor.show(); }

    maker::MessagePreview* preview() { return editor.findChild<maker::MessagePreview*>("preview"); }
    // The preview pages once the typing pauses.
    bool showsPages(const std::vector<std::string>& pages)
    {
        return QTest::qWaitFor([&] { return preview()->pages() == pages; });
    }
    QString number() { return preview()->findChild<QLabel*>("pageNumber")->text(); }
    QPushButton* arrow(const char* name) { return preview()->findChild<QPushButton*>(name); }

    maker::StageEditor editor;
};

} // namespace

TEST_F(PreviewTest, PagesAreTheGamesPagesTurnedWithTheArrows)
{
    const std::vector<std::string> expected = gamePages(kLong);
    ASSERT_GE(expected.size(), 3u);
    EXPECT_EQ(preview()->pages(), expected);
    const int count = static_cast<int>(expected.size());
    EXPECT_FALSE(arrow("previousPage")->isEnabled());
    for (int page = 0; page < count; ++page) {
        EXPECT_EQ(preview()->page(), page);
        EXPECT_EQ(number(), QStringLiteral("%1 / %2").arg(page + 1).arg(count));
        EXPECT_EQ(arrow("nextPage")->isEnabled(), page + 1 < count);
        arrow("nextPage")->click();
    }
    arrow("previousPage")->click();
    EXPECT_EQ(preview()->page(), count - 2);
}

TEST_F(PreviewTest, ThePreviewFollowsTheTabAndTheTyping)
{
    editor.findChild<QTabBar*>("tabs")->setCurrentIndex(1);
    EXPECT_TRUE(showsPages({"クリア"}));
    editor.findChild<QPlainTextEdit*>("message")->setPlainText(QString::fromStdString(kLong + kLong));
    EXPECT_TRUE(showsPages(gamePages(kLong + kLong)));
    EXPECT_EQ(number(), QStringLiteral("1 / %1").arg(gamePages(kLong + kLong).size()));

    // What a package cannot store has no pages; the preview says why.
    editor.findChild<QPlainTextEdit*>("message")->setPlainText(QStringLiteral("絵文字😀"));
    EXPECT_TRUE(showsPages({}));
    EXPECT_TRUE(number().isEmpty());
    EXPECT_FALSE(arrow("nextPage")->isEnabled());
}

TEST_F(PreviewTest, TheFontIsTheGamesFaceAtItsCellHeight)
{
    const QFont font = maker::MessagePreview::gameFont();
    EXPECT_EQ(QFontInfo(font).family(), QStringLiteral("IPAGothic"));
    EXPECT_NEAR(QFontMetrics(font).height(), 34, 1);
}

namespace {

TEST_F(PreviewTest, TypingDoesNotWaitForThePaging)
{
    auto* field = editor.findChild<QPlainTextEdit*>("message");
    field->setFocus();
    const std::vector<std::string> before = preview()->pages();
    // Keys typed in a row are taken at once; the pages follow the pause.
    for (const QChar c : QStringLiteral("追加"))
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
    EXPECT_EQ(preview()->pages(), before);
    EXPECT_TRUE(showsPages(gamePages(field->toPlainText().toStdString())));
}

TEST_F(PreviewTest, AMessageOverTheLimitIsRefusedWithItsSizeAndTheLimit)
{
    const std::string tooLong(content::kLongestMessage + 1, 'a');
    maker::StageEditor numbered(dialog_.get(), {picture("p.png"), "開始", tooLong, "絵"}, 2);
    ModalScript script;
    script.press(QMessageBox::Ok);
    numbered.findChild<QPushButton*>("ok")->click();
    ASSERT_TRUE(script.finished());
    const std::string said = script.texts().at(0);
    EXPECT_NE(said.find("ステージ2のクリア時のメッセージ"), std::string::npos) << said;
    EXPECT_NE(said.find(std::to_string(content::kLongestMessage + 1)), std::string::npos) << said;
    EXPECT_NE(said.find(std::to_string(content::kLongestMessage)), std::string::npos) << said;
    EXPECT_EQ(numbered.findChild<QTabBar*>("tabs")->currentIndex(), 1);
    EXPECT_EQ(numbered.result(), 0);
}

} // namespace
