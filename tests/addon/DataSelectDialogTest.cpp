// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The data selection dialog driven by keys and the mouse as the shell
// delivers them.
#include <gtest/gtest.h>

#include <filesystem>

#include "game/addon/DataSelectDialog.h"
#include "shell/VirtualKey.h"
#include "support/File.h"

namespace kerbloom {
namespace {

namespace vk = tovi::shell::vk;
using tovi::shell::KeyEvent;
using Dialog = DataSelectDialog;

// Counts characters as 8 pixels wide and remembers the texts drawn.
class TextPainter : public tovi::shell::DialogPainter {
public:
    // Filling and framing draw nothing here. The tests look only at the texts and pictures that
    // were drawn.
    void fillRect(const tovi::shell::Rect&, tovi::shell::Colour) override {}
    void frameRect(const tovi::shell::Rect&, tovi::shell::Colour) override {}
    // Records each text and the furthest right edge any text reaches, so a test can check that
    // nothing runs past a bound.
    void drawText(std::string_view utf8, int x, int, tovi::shell::Colour) override
    {
        texts.emplace_back(utf8);
        rightmost = std::max(rightmost, x + textWidth(utf8));
    }
    int textWidth(std::string_view utf8) override
    {
        int characters = 0;
        // Counts only the bytes that are not UTF-8 continuation bytes (10xxxxxx), so each code
        // point counts once. For example, "作者" is 6 bytes but 2 characters, which gives 16 pixels.
        for (unsigned char c : utf8)
            characters += (c & 0xC0) != 0x80;
        return 8 * characters;
    }
    int lineHeight() override { return 16; }
    // Keeps every picture's encoded bytes, but only the place of the last one drawn.
    void drawPicture(const std::vector<uint8_t>& encoded, const tovi::shell::Rect& place) override
    {
        pictures.push_back(encoded);
        picturePlace = place;
    }

    std::vector<std::string> texts;
    std::vector<std::vector<uint8_t>> pictures;
    tovi::shell::Rect picturePlace;
    int rightmost = 0;
};

// Gives the names "pack0" to "pack<count-1>", in order.
std::vector<std::string> numbered(int count)
{
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i)
        names.push_back("pack" + std::to_string(i));
    return names;
}

// The middle of item row `row` (0 = top visible row) and of a button.
int rowY(int row)
{
    // The list's top, plus a 2-pixel inset, plus whole rows, plus half a row to land mid-row. For
    // row 2 that is top + 2 + 2·kRowHeight + kRowHeight/2.
    return Dialog::kListRect.top + 2 + row * Dialog::kRowHeight + Dialog::kRowHeight / 2;
}
// 20 pixels in from the list's left edge, well away from the scroll bar on the right.
constexpr int kRowX = Dialog::kListRect.left + 20;
// Presses the centre of the button with this id. If no button has that id, nothing is pressed.
void click(Dialog& dialog, int id, int clicks = 1)
{
    for (const auto& button : dialog.buttons())
        if (button.id == id)
            dialog.onMouseDown((button.rect.left + button.rect.right) / 2, (button.rect.top + button.rect.bottom) / 2,
                               clicks);
}

// Until something is selected, Return, the Decide button and a double-click below the last row all
// leave the dialog open. Focus starts on the list.
TEST(DataSelectDialog, OpensWithNothingSelectedAndDecideDisabled)
{
    Dialog dialog(numbered(3));
    EXPECT_EQ(dialog.caption(), "データファイル選択");
    EXPECT_EQ(dialog.selected(), Dialog::kNoItem);
    EXPECT_FALSE(dialog.decideEnabled());
    EXPECT_EQ(dialog.focus(), 0);
    dialog.onKey(KeyEvent::press(vk::Return));
    click(dialog, Dialog::Decide);
    dialog.onMouseDown(kRowX, rowY(5), 2); // below the items
    EXPECT_FALSE(dialog.ended());
}

// From "no item", the first Down selects item 0, and that selection is what enables Decide.
TEST(DataSelectDialog, DecidesWithKeysOnceTheSelectionChanged)
{
    Dialog dialog(numbered(3));
    dialog.onKey(KeyEvent::press(vk::Down));
    EXPECT_EQ(dialog.selected(), 0);
    EXPECT_TRUE(dialog.decideEnabled());
    dialog.onKey(KeyEvent::press(vk::Down));
    // The second argument marks the event as an auto-repeat.
    dialog.onKey(KeyEvent::press(vk::Return, true)); // an auto-repeat decides nothing
    EXPECT_FALSE(dialog.ended());
    dialog.onKey(KeyEvent::press(vk::Return));
    EXPECT_EQ(dialog.result(), Dialog::Decide);
    EXPECT_EQ(dialog.selected(), 1);
}

// A single click only selects. A double-click selects the row under the pointer and then decides,
// so the result belongs to item 1.
TEST(DataSelectDialog, ClickSelectsAndDoubleClickDecides)
{
    Dialog dialog(numbered(3));
    dialog.onMouseDown(kRowX, rowY(2), 1);
    EXPECT_EQ(dialog.selected(), 2);
    EXPECT_TRUE(dialog.decideEnabled());
    EXPECT_FALSE(dialog.ended());
    dialog.onMouseDown(kRowX, rowY(1), 2);
    EXPECT_EQ(dialog.result(), Dialog::Decide);
    EXPECT_EQ(dialog.selected(), 1);
}

TEST(DataSelectDialog, DecideButtonWorksOnceEnabled)
{
    Dialog dialog(numbered(2));
    dialog.onMouseDown(kRowX, rowY(0), 1);
    click(dialog, Dialog::Decide);
    EXPECT_EQ(dialog.result(), Dialog::Decide);
    EXPECT_EQ(dialog.selected(), 0);
}

TEST(DataSelectDialog, EndsWithCancelOrStandard)
{
    struct Case {
        const char* what;
        void (*act)(Dialog&);
        int result;
    };
    // Focus 0 is the list, then the Decide, Cancel and Standard buttons follow in turn. With
    // Decide disabled, Tab goes 0 → Cancel → Standard. So "Tab Tab Space" presses Standard, and
    // "Tab Enter" presses Cancel.
    const Case cases[] = {
        {"Esc", [](Dialog& d) { d.onKey(KeyEvent::press(vk::Escape)); }, Dialog::Cancel},
        {"close", [](Dialog& d) { d.onClose(); }, Dialog::Cancel},
        {"cancel button", [](Dialog& d) { click(d, Dialog::Cancel); }, Dialog::Cancel},
        {"standard button", [](Dialog& d) { click(d, Dialog::Standard); }, Dialog::Standard},
        {"Tab Tab Space",
         [](Dialog& d) {
             d.onKey(KeyEvent::press(vk::Tab));
             d.onKey(KeyEvent::press(vk::Tab));
             d.onKey(KeyEvent::press(vk::Space));
         },
         Dialog::Standard},
        {"Tab Enter",
         [](Dialog& d) {
             d.onKey(KeyEvent::press(vk::Tab));
             d.onKey(KeyEvent::press(vk::Return));
         },
         Dialog::Cancel},
    };
    for (const Case& c : cases) {
        // Each case starts from a new dialog, so one case's focus or end state cannot carry into
        // the next.
        Dialog dialog(numbered(2)); // "決定" disabled: Tab goes to "キャンセル" first
        c.act(dialog);
        EXPECT_TRUE(dialog.ended()) << c.what;
        EXPECT_EQ(dialog.result(), c.result) << c.what;
    }
}

// Focus wraps from the last button back to the list. The disabled Decide is skipped until a
// selection enables it.
TEST(DataSelectDialog, TabSkipsTheDisabledDecideButton)
{
    Dialog dialog(numbered(2));
    std::vector<int> stops;
    for (int i = 0; i < 3; ++i) {
        dialog.onKey(KeyEvent::press(vk::Tab));
        stops.push_back(dialog.focus());
    }
    EXPECT_EQ(stops, (std::vector<int>{2, 3, 0}));
    // Focus is back on the list here, so Down selects item 0 and Decide joins the Tab order.
    dialog.onKey(KeyEvent::press(vk::Down));
    stops.clear();
    for (int i = 0; i < 4; ++i) {
        dialog.onKey(KeyEvent::press(vk::Tab));
        stops.push_back(dialog.focus());
    }
    EXPECT_EQ(stops, (std::vector<int>{1, 2, 3, 0}));
    tovi::shell::KeyModifiers shift;
    shift.shift = true;
    // Shift+Tab from the list (focus 0) wraps backwards to the last button (focus 3).
    dialog.onKey(KeyEvent::press(vk::Tab, false, shift));
    EXPECT_EQ(dialog.focus(), 3) << "Shift+Tab goes back, read from the key itself";
}

TEST(DataSelectDialog, EmptyListKeepsDecideDisabled)
{
    Dialog dialog({});
    for (int key : {vk::Down, vk::Up, vk::End, vk::PageDown})
        dialog.onKey(KeyEvent::press(key));
    // Even a double-click on the first row's place selects nothing when the list is empty.
    dialog.onMouseDown(kRowX, rowY(0), 2);
    EXPECT_EQ(dialog.selected(), Dialog::kNoItem);
    EXPECT_FALSE(dialog.decideEnabled());
    EXPECT_FALSE(dialog.ended());
}

TEST(DataSelectDialog, LongListScrollsWithTheSelection)
{
    Dialog dialog(numbered(30));
    const int lastTop = 30 - Dialog::kVisibleRows;
    struct Step {
        int key;
        int selected, top;
    };
    // The numbers imply nine visible rows and a page step of 8. PageDown to 16 scrolls just far
    // enough to show it in the bottom row (top 8). PageUp to 8 needs no scroll. PageUp from 9 to 1
    // goes above the view, so 1 becomes the top.
    const Step steps[] = {
        {vk::End, 29, lastTop}, {vk::Up, 28, lastTop}, {vk::Home, 0, 0}, {vk::PageDown, 8, 0},
        {vk::PageDown, 16, 8},  {vk::PageUp, 8, 8},    {vk::Down, 9, 8}, {vk::PageUp, 1, 1},
    };
    for (const Step& s : steps) {
        dialog.onKey(KeyEvent::press(s.key));
        EXPECT_EQ(dialog.selected(), s.selected) << s.key;
        EXPECT_EQ(dialog.topRow(), s.top) << s.key;
    }
    // Row 0 of the view is item topRow(), here 1, not item 0.
    dialog.onMouseDown(kRowX, rowY(0), 1);
    EXPECT_EQ(dialog.selected(), 1); // the top visible row
}

TEST(DataSelectDialog, WheelAndScrollBarMoveTheView)
{
    Dialog dialog(numbered(30));
    // The middle of the scroll bar's column, just inside the list's right border.
    const int barX = Dialog::kListRect.right - 1 - Dialog::kScrollBarWidth / 2;
    const int lastTop = 30 - Dialog::kVisibleRows;
    // One wheel notch down (negative) scrolls three rows. Scrolling up by 5 is clamped at row 0,
    // and -100 is clamped at the last full page.
    dialog.onWheel(-1);
    EXPECT_EQ(dialog.topRow(), 3);
    dialog.onWheel(5);
    EXPECT_EQ(dialog.topRow(), 0);
    dialog.onMouseDown(barX, Dialog::kListRect.bottom - 5, 1); // down arrow
    EXPECT_EQ(dialog.topRow(), 1);
    dialog.onMouseDown(barX, Dialog::kListRect.top + 5, 1); // up arrow
    EXPECT_EQ(dialog.topRow(), 0);
    // A press on the track below the thumb moves a whole page of kVisibleRows rows. An arrow press
    // moves one row.
    dialog.onMouseDown(barX, Dialog::kListRect.bottom - 30, 1); // track below the thumb
    EXPECT_EQ(dialog.topRow(), Dialog::kVisibleRows);
    dialog.onWheel(-100);
    EXPECT_EQ(dialog.topRow(), lastTop);
    EXPECT_EQ(dialog.selected(), Dialog::kNoItem); // scrolling selects nothing
}

TEST(DataSelectDialog, PaintsOnlyTheVisibleRowsAndFitsLongNames)
{
    std::vector<std::string> names = numbered(30);
    // 40 W's plus 7 more characters come to 47 × 8 = 376 pixels in TextPainter, too wide for the
    // row, so the name must be shortened.
    names[0] = std::string(40, 'W') + "とても長い名前";
    Dialog dialog(names);
    TextPainter painter;
    dialog.paint(painter);
    const auto& t = painter.texts;
    EXPECT_NE(std::find(t.begin(), t.end(), "追加データ一覧"), t.end());
    for (const char* label : {"決定", "キャンセル", "標準データを使用"})
        EXPECT_NE(std::find(t.begin(), t.end(), label), t.end()) << label;
    EXPECT_NE(std::find(t.begin(), t.end(), "pack8"), t.end());
    EXPECT_EQ(std::find(t.begin(), t.end(), "pack9"), t.end());
    // Found by its start, since the drawn text is cut and ends in an ellipsis instead of the full
    // name.
    const auto longName = std::find_if(t.begin(), t.end(), [](const std::string& s) { return s.starts_with("WWW"); });
    ASSERT_NE(longName, t.end());
    EXPECT_TRUE(longName->ends_with("…"));
    EXPECT_LE(painter.rightmost, Dialog::kListRect.right);
}

bool drew(const TextPainter& painter, const std::string& text)
{
    return std::find(painter.texts.begin(), painter.texts.end(), text) != painter.texts.end();
}

TEST(DataSelectDialog, TheSelectedPackagesDetailsStandBesideTheList)
{
    std::vector<int> described;
    // The callback records which items are asked for. Item 0 reads as a good package, and item 1
    // as one that cannot be read.
    Dialog dialog({"good", "broken"}, [&](int item) {
        described.push_back(item);
        PackageDetails details;
        details.readable = item == 0;
        details.titlePicture = {1, 2, 3};
        details.author = "作者";
        details.stages = 14;
        return details;
    });
    // With nothing selected, painting must neither ask for details nor draw a picture.
    TextPainter nothing;
    dialog.paint(nothing);
    EXPECT_TRUE(described.empty());
    EXPECT_TRUE(nothing.pictures.empty());

    // Selecting item 0 leads to one read. The repeated Return that follows must not cause a second
    // one.
    dialog.onKey(KeyEvent::press(vk::Down));
    dialog.onKey(KeyEvent::press(vk::Return, true)); // a repeat decides nothing and reads nothing again
    TextPainter good;
    dialog.paint(good);
    EXPECT_EQ(described, std::vector<int>{0});
    EXPECT_EQ(good.pictures, (std::vector<std::vector<uint8_t>>{{1, 2, 3}}));
    EXPECT_EQ(good.picturePlace, Dialog::kPictureRect);
    EXPECT_TRUE(drew(good, "作者: 作者"));
    EXPECT_TRUE(drew(good, "ステージ数: 14"));

    // Moving to item 1 reads its details once. Since it is unreadable, only the message is drawn,
    // with no picture.
    dialog.onKey(KeyEvent::press(vk::Down));
    TextPainter broken;
    dialog.paint(broken);
    EXPECT_EQ(described, (std::vector<int>{0, 1}));
    EXPECT_TRUE(broken.pictures.empty());
    EXPECT_TRUE(drew(broken, "読み込めません"));
    // The message must stay inside the dialog's width, not just inside the list.
    EXPECT_LE(broken.rightmost, Dialog::kWidth);
}

TEST(DataSelectDialog, WithoutPackagesItNamesTheFoldersAndMakesTheFirst)
{
    const tovi::TempDir root("kerbloom-dialog-folders");
    const std::string mine = root.path() + "/data/kerbloom";
    // The arguments are no packages, no details callback, and folders with the user's own first.
    // That folder does not exist yet.
    Dialog dialog({}, {}, {mine, root.path()});
    TextPainter painter;
    dialog.paint(painter);
    EXPECT_TRUE(drew(painter, "追加データがありません。"));
    // The texts are joined so the path is found whether it is drawn as one text or split over
    // several.
    std::string shown;
    for (const std::string& text : painter.texts)
        shown += text;
    EXPECT_NE(shown.find(mine), std::string::npos);
    EXPECT_LE(painter.rightmost, Dialog::kWidth);

    ASSERT_EQ(dialog.buttons().size(), 4u);
    EXPECT_EQ(dialog.buttons().back().text, "フォルダを作成");
    // Making the folder leaves the dialog open and disables the button, so it cannot be pressed
    // twice.
    click(dialog, Dialog::kCreateFolder);
    EXPECT_FALSE(dialog.ended());
    EXPECT_TRUE(std::filesystem::is_directory(mine));
    EXPECT_FALSE(dialog.buttons().back().enabled);

    // Made already, or packages to choose from: no such button.
    EXPECT_EQ(Dialog({}, {}, {mine, root.path()}).buttons().size(), 3u);
    // Once there is a package to choose, the create-folder button does not appear, even though the
    // user folder is missing.
    EXPECT_EQ(Dialog({"a"}, {}, {root.path() + "/other", root.path()}).buttons().size(), 3u);
}

} // namespace
} // namespace kerbloom
