// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Parts of the generator that the archive test cannot see directly.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "content/StaffCredits.h"
#include "support/Cp932.h"
#include "tools/stdgen/AtlasPainter.h"
#include "tools/stdgen/Music.h"
#include "tools/stdgen/Preview.h"
#include "tools/stdgen/StandardContent.h"
#include "tools/stdgen/Synth.h"

namespace {

TEST(ParseNote, NamesToMidiNumbers)
{
    const struct {
        const char* name;
        int midi;
    } cases[] = {{"C4", 60}, {"A4", 69}, {"C#5", 73}, {"Bb3", 58}, {"G#5", 80},
                 {"-", -1},  {".", -1},  {"H2", -1},  {"C", -1}};
    for (const auto& c : cases)
        EXPECT_EQ(stdgen::parseNote(c.name), c.midi) << c.name;
}

TEST(Synth, LoopWrapsTailsToTheStartSoTheLoopHasNoSeam)
{
    stdgen::Synth looped(0.1, true), once(0.1, false);
    const stdgen::Instrument sine{};
    // A note that starts 20 ms before the end and lasts 40 ms.
    looped.play(sine, {0.08, 0.04, 441, 0, 0.5});
    once.play(sine, {0.08, 0.04, 441, 0, 0.5});
    const auto a = looped.finish(0.5), b = once.finish(0.5);
    EXPECT_NE(a[200], 0) << "the tail continues at the start of a loop";
    EXPECT_EQ(b[200], 0);
}

TEST(Synth, WavHeaderDescribesMono16BitPcm)
{
    const auto wav = stdgen::wavFile({1, -1, 2});
    ASSERT_EQ(wav.size(), 44u + 6);
    EXPECT_EQ(wav[22], 1);  // channels
    EXPECT_EQ(wav[34], 16); // bits
    EXPECT_EQ(wav[40], 6);  // data bytes
}

TEST(StaffCredits, ConvertToCp932AndFitTheirColumn)
{
    // Credits are drawn from x = 260 inside a panel ending at x = 585:
    // 19 columns of the 17-pixel half-width font.
    for (auto credit : content::kStaffCredits) {
        const auto cp932 = tovi::utf8ToCp932(std::string(credit));
        ASSERT_TRUE(cp932.has_value()) << credit;
        EXPECT_LE(cp932->size(), 19u) << credit;
    }
    EXPECT_EQ(content::kStaffCredits[3], content::kStaffCredits[4]);
    EXPECT_LE(tovi::utf8ToCp932(std::string(content::kStandardDataCredit))->size(), 19u);
}

TEST(StaffCredits, NameNoTool)
{
    for (std::string_view credit : content::kStaffCredits)
        for (const char* tool : {"stdgen", "cairo", "生成"})
            EXPECT_EQ(credit.find(tool), std::string_view::npos) << credit;
}

TEST(ContactSheet, ShowsTheAtlasBesideItsLegend)
{
    const auto sheet = stdgen::contactSheet(stdgen::AtlasPainter().png());
    ASSERT_GT(sheet.size(), 24u);
    const auto be32 = [&](size_t at) {
        return uint32_t(sheet[at]) << 24 | sheet[at + 1] << 16 | sheet[at + 2] << 8 | sheet[at + 3];
    };
    EXPECT_EQ(be32(16), 1024u + 32 + 560); // IHDR width
    EXPECT_EQ(be32(20), 1024u + 32);       // IHDR height
}

} // namespace
