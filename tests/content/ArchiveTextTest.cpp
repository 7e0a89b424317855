// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "content/ArchiveText.h"
#include "support/Error.h"

using namespace content;
using tovi::Error;

TEST(ArchiveText, StoredAsCp932WithCrLfAndOneNul)
{
    const std::vector<uint8_t> stored = encodeText("あ\nb\r\nc", "メッセージ");
    EXPECT_EQ(std::string(stored.begin(), stored.end()), std::string("\x82\xA0\r\nb\r\nc") + '\0');
    EXPECT_EQ(decodeText(stored), "あ\nb\nc");
    EXPECT_EQ(decodeText({'x', 'y'}), "x"); // the last byte stands for the NUL
    EXPECT_EQ(decodeText({0x82, 0}), std::nullopt);
}

TEST(ArchiveText, RefusesACharacterCp932CannotHoldNamingTheField)
{
    try {
        encodeText("smile \xF0\x9F\x98\x80", "作者名");
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(e.message(), "作者名にCP932(シフトJIS)で表せない文字が含まれています。");
    }
}
