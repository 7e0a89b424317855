// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "support/Cp932.h"

using namespace tovi;

TEST(Cp932, RoundTripAndRefusals)
{
    // The text round-trips, and its first character becomes the bytes 0x83 0x58. A character with
    // no code page form, or a lead byte missing its trail byte, gives no value.
    const std::string text = "ステージ１\r\n～＼￢";
    const auto cp932 = utf8ToCp932(text);
    ASSERT_TRUE(cp932.has_value());
    EXPECT_EQ(cp932->substr(0, 2), "\x83\x58");
    EXPECT_EQ(cp932ToUtf8(*cp932), text);
    EXPECT_EQ(utf8ToCp932("\\"), "\\"); // 0x5C stays a backslash
    EXPECT_FALSE(utf8ToCp932("作者😀").has_value());
    EXPECT_FALSE(cp932ToUtf8("\x82").has_value()); // a lead byte without its trail byte
}

TEST(Cp932, DisplayReplacesOnlyTheBadByte)
{
    const std::string replacement = "\xEF\xBF\xBD";
    EXPECT_EQ(cp932ToUtf8ForDisplay("ab\x82"), "ab" + replacement);
    // A lone 0xA0 becomes U+FFFD, while 0x82 0xA0 decodes as a pair. A 3000-byte input comes back
    // whole.
    EXPECT_EQ(cp932ToUtf8ForDisplay("\xA0z\x82\xA0"), replacement + "z" + "あ");
    EXPECT_EQ(cp932ToUtf8ForDisplay(std::string(3000, 'x')), std::string(3000, 'x'));
}
