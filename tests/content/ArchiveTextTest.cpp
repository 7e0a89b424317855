// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "content/ArchiveText.h"
#include "support/Error.h"

using namespace content;
using tovi::Error;

// encodeText turns a lone LF into CRLF, keeps an existing CRLF and ends with one NUL; decodeText
// turns CRLF back into LF, drops the last byte whatever it is, and returns nullopt when what
// remains cannot be decoded.
TEST(ArchiveText, StoredAsCp932WithCrLfAndOneNul)
{
    const std::vector<uint8_t> stored = encodeText("あ\nb\r\nc", "メッセージ");
    EXPECT_EQ(std::string(stored.begin(), stored.end()), std::string("\x82\xA0\r\nb\r\nc") + '\0');
    EXPECT_EQ(decodeText(stored), "あ\nb\nc");
    EXPECT_EQ(decodeText({'x', 'y'}), "x"); // the last byte stands for the NUL
    EXPECT_EQ(decodeText({0x82, 0}), std::nullopt);
}

// The message is a fixed text naming the field, followed by a place: the line counts from 1, with
// CRLF as one break, and the column counts characters, not bytes, so the emoji after "smile " is
// column 7.
TEST(ArchiveText, RefusesACharacterCp932CannotHoldNamingTheFieldAndItsPlace)
{
    const std::string refused = "作者名にCP932(シフトJIS)で表せない文字が含まれています。";
    const struct {
        std::string text, place;
    } cases[] = {
        {"smile \xF0\x9F\x98\x80", "(1 行目 7 文字目の「\xF0\x9F\x98\x80」U+1F600)"},
        {"一行目\r\n二\xC3\xA9", "(2 行目 2 文字目の「\xC3\xA9」U+00E9)"},
        {"ab\xFFz", "(1 行目 3 文字目: UTF-8 ではありません)"},
    };
    for (const auto& c : cases) {
        try {
            encodeText(c.text, "作者名");
            ADD_FAILURE() << c.text;
        } catch (const Error& e) {
            EXPECT_EQ(e.message(), refused + c.place);
        }
    }
}

TEST(ArchiveText, FindsWhereATextStopsBeingUtf8)
{
    EXPECT_EQ(firstNonUtf8("ok\nはい"), std::nullopt);
    const std::optional<TextPosition> at = firstNonUtf8("ok\nは\x82\xA0");
    ASSERT_TRUE(at.has_value());
    EXPECT_EQ(at->line, 2);
    EXPECT_EQ(at->column, 2);
}
