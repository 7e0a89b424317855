// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Pictures whose data is damaged: a decoder that goes on with a warning must
// not let them through. The verdict, a build, info and extract each refuse
// them with what is wrong.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "maker/PictureData.h"
#include "tests/maker/PackageFixture.h"

namespace fs = std::filesystem;

namespace {

// Decoder texts are matched by their opening sentence only, since what follows may vary.
const std::string kTruncated = "画像ファイルが途中で切れています。";
const std::string kBadChecksum = "画像ファイルのチェックサム (CRC) が一致しません。";

bool contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// Keeps the first half of the bytes, rounding down, e.g. 1001 bytes become 500, so the picture
// ends part-way through its data.
fixtures::Bytes firstHalf(fixtures::Bytes bytes)
{
    bytes.resize(bytes.size() / 2);
    return bytes;
}

class DamagedPicture : public PackageFixture {
protected:
    std::string file(const std::string& name, const fixtures::Bytes& bytes)
    {
        fixtures::writeFile(path(name), bytes);
        return path(name);
    }
    // A project of one stage whose picture is the given file.
    std::string project(const std::string& picture)
    {
        png("title.png");
        file("m.txt", {'m'});
        const std::string text = "title = title.png\nauthor = 作者\npassword = none\n[stage]\npicture = " + picture +
                                 "\nstart = m.txt\nclear = m.txt\npicture-message = m.txt\n";
        return file("project.txt", fixtures::Bytes(text.begin(), text.end()));
    }
    // A package whose stage picture is stored as given, check bytes intact.
    std::string packageWithPicture(const fixtures::Bytes& picture)
    {
        const fixtures::Bytes good = fixtures::makePng(640, 480);
        return rawArchive("p.ZUDA", {manifest({"", "title.png", "s.png"}),
                                     {tovi::kPictureEntry, 0, good},
                                     text("author"),
                                     {tovi::kPictureEntry, 0, picture},
                                     text("a"),
                                     text("b"),
                                     text("c")});
    }
};

} // namespace

TEST_F(DamagedPicture, VerdictAndBuildRefuseWithTheDamageInWords)
{
    const struct {
        const char* name;
        fixtures::Bytes bytes;
        std::string sentence;
    } cases[] = {
        {"cut.jpg", firstHalf(fixtures::makeJpeg(640, 480)), kTruncated},
        {"cut.png", firstHalf(fixtures::makePng(640, 480)), kTruncated},
        {"crc.png", fixtures::withFlippedPixelByte(fixtures::makePng(640, 480)), kBadChecksum},
    };
    for (const auto& c : cases) {
        const std::string picture = file(c.name, c.bytes);
        // judge must give no picture and a text starting with the damage sentence, instead of a
        // picture decoded with a warning.
        const maker::PictureVerdict verdict = maker::PictureData::judge(picture);
        EXPECT_FALSE(verdict.picture.has_value()) << c.name;
        EXPECT_TRUE(verdict.text.starts_with(c.sentence)) << c.name << ": " << verdict.text;

        // The build's error starts with the same sentence and then names stage one's picture, a
        // blank line and its path. No package file may remain.
        const Outcome built = runMaker({"build", project(c.name), "-o", path("p.ZUDA")});
        EXPECT_EQ(built.code, 1) << c.name;
        EXPECT_TRUE(built.err.starts_with(c.sentence)) << built.err;
        EXPECT_TRUE(contains(built.err, "ステージ1の画像: 画像ファイルがロードできません。\n\n" + picture))
            << built.err;
        EXPECT_FALSE(fs::exists(path("p.ZUDA")));
    }
}

TEST_F(DamagedPicture, InfoAndExtractDecodeEveryStoredPicture)
{
    const std::string package = packageWithPicture(fixtures::withFlippedPixelByte(fixtures::makePng(640, 480)));
    // The error names the entry as stage one's picture at index 3, then gives the decoder's
    // checksum sentence.
    const std::string expected =
        "データが正しくありません。\n\n" + package + "\nステージ1の画像 (エントリ 3) が読み込めません: " + kBadChecksum;

    const Outcome info = runMaker({"info", package});
    EXPECT_EQ(info.code, 1);
    EXPECT_TRUE(info.err.starts_with(expected)) << info.err;
    // The listing says so at the entry rather than OK.
    const size_t entry = info.out.find("\n  3\t");
    ASSERT_NE(entry, std::string::npos) << info.out;
    const std::string line = info.out.substr(entry + 1, info.out.find('\n', entry + 1) - entry - 1);
    EXPECT_TRUE(contains(line, "\t異常: " + kBadChecksum)) << line;

    // Even without a password to get in the way, extract refuses the same picture and creates no
    // folder.
    const Outcome extracted = runMaker({"extract", package, path("x"), "--no-password"});
    EXPECT_EQ(extracted.code, 1);
    EXPECT_TRUE(extracted.err.starts_with(expected)) << extracted.err;
    EXPECT_FALSE(fs::exists(path("x")));

    // The same layout with a sound picture passes info, so the refusal above comes from the
    // picture alone.
    const std::string intact = packageWithPicture(fixtures::makePng(640, 480));
    EXPECT_EQ(runMaker({"info", intact}).code, 0);
}
