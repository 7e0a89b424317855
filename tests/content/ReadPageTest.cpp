// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/ReadPage.h"

using content::readPage;

namespace {

// Every page of a text, read as the message window does.
std::vector<std::string> pages(const std::string& text)
{
    // readPage moves the cursor to the start of the next page; the do-while gives an empty text
    // one empty page.
    const auto* cursor = reinterpret_cast<const unsigned char*>(text.c_str());
    std::vector<std::string> result;
    do
        result.push_back(readPage(cursor));
    while (*cursor != 0);
    return result;
}

// A full line of single-byte characters, as the cases show: 32 columns.
const std::string kA32(32, 'a');
const std::string kKanji = "\x88\x9f"; // one double-byte character

struct PageCase {
    const char* name;
    std::string text;
    std::vector<std::string> expected;
};

class ReadPageCases : public ::testing::TestWithParam<PageCase> {};

TEST_P(ReadPageCases, Pages)
{
    EXPECT_EQ(pages(GetParam().text), GetParam().expected);
}

// Returns an empty string when n is 0 or less.
std::string repeat(const std::string& s, int n)
{
    std::string r;
    while (n-- > 0)
        r += s;
    return r;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ReadPageCases,
    ::testing::Values(PageCase{"empty", "", {""}},
                      PageCase{"thirtyTwoThenLineFeedIsOneLine", kA32 + "\nb", {kA32 + "\nb"}},
                      PageCase{"thirtyTwoThenCrLfIsOneLine", kA32 + "\r\nb", {kA32 + "\nb"}},
                      PageCase{"thirtyThreeWraps", kA32 + "b", {kA32 + "\nb"}},
                      PageCase{"carriageReturnsDropped", "x\r\ny\r\n", {"x\ny\n"}},
                      PageCase{"doubleByteStartingInColumn31GivesThirtyThree",
                               std::string(31, 'a') + kKanji + "c",
                               {std::string(31, 'a') + kKanji + "\nc"}},
                      PageCase{
                          "leadWithoutTrailIsSingleByte", std::string("\x88") + "\x20" + "z", {std::string("\x88 z")}},
                      PageCase{"leadAtEndIsSingleByte", std::string("\x88"), {std::string("\x88")}},
                      PageCase{"fifthLineStartsPageTwo", "1\n2\n3\n4\n5", {"1\n2\n3\n4\n", "5"}},
                      PageCase{"wrapCanEndThePage", repeat(kA32, 5), {repeat(kA32 + "\n", 4), kA32 + "\n"}},
                      PageCase{"sixteenKanjiFillALine", repeat(kKanji, 17), {repeat(kKanji, 16) + "\n" + kKanji}}),
    [](const auto& info) { return std::string(info.param.name); });

// After the last page the cursor rests on the NUL, and a further call returns an empty page
// without moving past it.
TEST(ReadPage, StopsAtTheTerminatorAndLeavesTheCursorThere)
{
    const std::string text = "ab";
    const auto* cursor = reinterpret_cast<const unsigned char*>(text.c_str());
    EXPECT_EQ(readPage(cursor), "ab");
    EXPECT_EQ(*cursor, 0);
    EXPECT_EQ(readPage(cursor), "");
}

} // namespace
