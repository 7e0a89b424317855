// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "shell/MessageBoxDialog.h"
#include "shell/VirtualKey.h"

using namespace tovi::shell;

namespace {

// Ten pixels per character (not per byte), so that a break inside a
// multi-byte character would show.
struct FixedPainter : DialogPainter {
    void fillRect(const Rect&, Colour) override {}
    void frameRect(const Rect&, Colour) override {}
    void drawText(std::string_view, int, int, Colour) override {}
    // Counts bytes that are not UTF-8 continuation bytes (10xxxxxx), that is, characters. "あ"
    // takes three bytes but adds only 10 pixels.
    int textWidth(std::string_view s) override
    {
        int n = 0;
        for (char c : s)
            n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        return 10 * n;
    }
    int lineHeight() override { return 16; }
};

TEST(MessageBoxDialog, LinesBreakAtLineEndsAndWhereTooWide)
{
    FixedPainter painter;
    // With ten pixels per character, a full line holds 56 characters (560 pixels). The
    // 111-character path with no spaces splits 56 + 55, and the 60 kana split 56 + 4.
    const std::string path = "/home/user/" + std::string(100, 'a');
    std::string kana;
    for (int i = 0; i < 60; ++i)
        kana += "あ";
    struct Case {
        std::string text;
        std::vector<size_t> lengths; // characters per line
    } cases[] = {
        {"一行目\r\n二行目\n三行目", {3, 3, 3}},
        {path, {56, 55}},
        {kana, {56, 4}},
        {"", {0}},
    };
    // CR LF and a lone LF each end a line. Empty text still gives one empty line, and no case may
    // make the box wider than 600.
    for (const Case& c : cases) {
        MessageBoxDialog box(c.text, "caption", MessageBoxButtons::Ok, painter);
        ASSERT_EQ(box.lines().size(), c.lengths.size()) << c.text;
        for (size_t i = 0; i < c.lengths.size(); ++i)
            EXPECT_EQ(static_cast<size_t>(painter.textWidth(box.lines()[i]) / 10), c.lengths[i]) << c.text;
        EXPECT_LE(box.clientWidth(), 600);
    }
}

TEST(MessageBoxDialog, KeysChooseButtons)
{
    FixedPainter painter;
    struct Case {
        MessageBoxButtons buttons;
        std::vector<int> keys;
        Answer result;
    } cases[] = {
        {MessageBoxButtons::Ok, {vk::Return}, Answer::Ok},
        {MessageBoxButtons::Ok, {vk::Escape}, Answer::Ok},
        {MessageBoxButtons::OkCancel, {vk::Escape}, Answer::Cancel},
        {MessageBoxButtons::OkCancel, {vk::Tab, vk::Space}, Answer::Cancel},
        {MessageBoxButtons::YesNo, {vk::Return}, Answer::Yes},
        {MessageBoxButtons::YesNo, {'N'}, Answer::No},
        {MessageBoxButtons::YesNo, {vk::Right, vk::Left, vk::Return}, Answer::Yes},
    };
    for (const Case& c : cases) {
        MessageBoxDialog box("?", "caption", c.buttons, painter);
        for (int key : c.keys)
            box.onKey(KeyEvent::press(key));
        EXPECT_TRUE(box.ended());
        EXPECT_EQ(Answer(box.result()), c.result);
    }
}

TEST(MessageBoxDialog, HeldEnterDoesNotAnswer)
{
    FixedPainter painter;
    MessageBoxDialog box("?", "caption", MessageBoxButtons::Ok, painter);
    // The second argument marks the press as a repeat of a held key, which must not close the box.
    box.onKey(KeyEvent::press(vk::Return, true));
    EXPECT_FALSE(box.ended());
}

} // namespace
