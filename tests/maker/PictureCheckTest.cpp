// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Pictures judged from their headers: every refusal says what the picture is
// and what it must be, led by the field it fills and followed by the file.
#include <gtest/gtest.h>

#include <png.h>

#include <filesystem>
#include <optional>

#include "maker/PictureData.h"
#include "tests/maker/PackageFixture.h"

using fixtures::Bytes;

namespace {

const std::string kField = "ステージ3の画像";
const std::string kDepth = "の画像です。24ビットで保存してください。";
const std::string kOtherFormat = " 形式の画像です。BMP、PNG、JPEG のどれかにしてください。";
const std::string kWrongSize = "画像の大きさが640x480ではありません。";
const std::string kWrongDepth = "画像が24bitカラー画像ではありません。";
const std::string kUnknownFormat = "不明なフォーマットのデータです。";

// A refusal as the maker words it: its own sentence for the fault with the
// field, the path, then what was found and what is needed.
std::string refusal(const std::string& field, const std::string& detail, const std::string& path)
{
    // The detail's ending chooses the sentence. Depth and size faults set the path between blank
    // lines; an unknown format puts it after a single newline.
    if (detail.ends_with(kDepth))
        return field + ": " + kWrongDepth + "\n\n" + path + "\n\n" + detail;
    if (detail.ends_with(kOtherFormat))
        return field + ": " + kUnknownFormat + "\n" + path + "\n\n" + detail;
    if (detail.find(" × ") != std::string::npos)
        return field + ": " + kWrongSize + "\n\n" + path + "\n\n" + detail;
    // Any other detail, such as the file-size one, is used as the sentence itself, with the path
    // after it.
    return field + ": " + detail + "\n\n" + path; // a file too large has no other sentence
}

class PictureCheck : public PackageFixture {
protected:
    // Writes arbitrary bytes into the scratch folder, for files the picture helpers cannot make.
    std::string file(const std::string& name, const Bytes& bytes)
    {
        fixtures::writeFile(path(name), bytes);
        return path(name);
    }
    std::string verdict(const std::string& picture)
    {
        // kField is the label a refusal leads with; an empty result means fromFile accepted the
        // file.
        return errorOf([&] { maker::PictureData::fromFile(picture, kField); });
    }
};

} // namespace

TEST_F(PictureCheck, EveryRefusalNamesWhatWasFoundAndWhatIsNeeded)
{
    const Bytes gif = fixtures::makeGif(640, 480);
    // Files of exactly the largest size allowed and one byte more.
    const Bytes plain = fixtures::makePng(640, 480);
    // The metadata length total − plain.size() − 20 is chosen so the file is total bytes long, as
    // the cases of exactly 8 MiB (8,388,608) and one byte more need.
    const auto ofSize = [&](size_t total) { return fixtures::withMetadata(plain, total - plain.size() - 20); };
    // Each detail names what was found (size, depth or format). The 6000×4000 greyscale JPEG is
    // reported for its size.
    const struct {
        std::string name;
        Bytes bytes;
        std::string verdict;
    } cases[] = {
        {"photo.jpg", fixtures::makeJpeg(6000, 4000, {.components = 1, .quality = 10}),
         "6000 × 4000 の画像です。640 × 480 の画像を指定してください。"},
        {"portrait.jpg", fixtures::makeJpeg(480, 640), "480 × 640 の画像です。640 × 480 の画像を指定してください。"},
        {"wide.bmp", fixtures::makeBmp(641, 480), "641 × 480 の画像です。640 × 480 の画像を指定してください。"},
        {"alpha.png", fixtures::makePng(640, 480, {.colorType = PNG_COLOR_TYPE_RGBA}), "透明度付き(32ビット)" + kDepth},
        {"alpha.bmp", fixtures::makeBmp(640, 480, {.bitsPerPixel = 32}), "透明度付き(32ビット)" + kDepth},
        {"grey.png", fixtures::makePng(640, 480, {.colorType = PNG_COLOR_TYPE_GRAY}),
         "グレースケール(8ビット)" + kDepth},
        {"greyalpha.png", fixtures::makePng(640, 480, {.colorType = PNG_COLOR_TYPE_GRAY_ALPHA}),
         "透明度付きグレースケール(16ビット)" + kDepth},
        {"deep.png", fixtures::makePng(640, 480, {.bitDepth = 16}), "48ビット" + kDepth},
        {"palette.png", fixtures::makePng(640, 480, {.colorType = PNG_COLOR_TYPE_PALETTE}),
         "パレット(8ビット)" + kDepth},
        {"palette4.png", fixtures::makePng(640, 480, {.colorType = PNG_COLOR_TYPE_PALETTE, .bitDepth = 4}),
         "パレット(4ビット)" + kDepth},
        {"palette.bmp", fixtures::makeBmp(640, 480, {.bitsPerPixel = 8}), "パレット(8ビット)" + kDepth},
        {"grey.jpg", fixtures::makeJpeg(640, 480, {.components = 1}), "グレースケール(8ビット)" + kDepth},
        {"cmyk.jpg", fixtures::makeJpeg(640, 480, {.components = 4}), "CMYK(32ビット)" + kDepth},
        {"anim.gif", gif, "GIF" + kOtherFormat},
        {"renamed.png", gif, "GIF" + kOtherFormat},
        {"scan.tif", {'I', 'I', '*', 0, 8, 0, 0, 0}, "TIFF" + kOtherFormat},
        {"big.png", ofSize((8u << 20) + 1),
         "8,388,609 バイトのファイルです。8 MiB (8,388,608 バイト) までの画像を指定してください。"},
        {"largest.png", ofSize(8u << 20), ""},
        {"good.png", fixtures::makePng(640, 480), ""},
        {"good.jpg", fixtures::makeJpeg(640, 480), ""},
        {"good.bmp", fixtures::makeBmp(640, 480), ""},
    };
    for (const auto& c : cases) {
        const std::string picture = file(c.name, c.bytes);
        // An empty verdict expects acceptance. renamed.png, a GIF under a PNG name, shows the
        // format is judged from the content, not the extension.
        EXPECT_EQ(verdict(picture), c.verdict.empty() ? "" : refusal(kField, c.verdict, picture)) << c.name;
    }
}

TEST_F(PictureCheck, BuildNamesTheStageAndTheTitle)
{
    const std::string good = png("good.png");
    const std::string grey = file("grey.jpg", fixtures::makeJpeg(640, 480, {.components = 1}));
    // The field label names the failing stage by its 1-based number, and the title has a label of
    // its own.
    EXPECT_EQ(errorOf([&] {
                  build(plan(good, {stage(good), stage(grey)}), path("p.ZUDA"));
              }),
              refusal("ステージ2の画像", "グレースケール(8ビット)" + kDepth, grey));
    EXPECT_EQ(errorOf([&] { build(plan(grey, {stage(good)}), path("p.ZUDA")); }),
              refusal("タイトル画像", "グレースケール(8ビット)" + kDepth, grey));
}

TEST_F(PictureCheck, GoodPicturesAreDescribed)
{
    const maker::PictureData data = maker::PictureData::fromFile(jpeg("j.jpg"));
    // describe gives the accepted picture's size, depth and format; subtype 1 marks JPEG, as in
    // built packages.
    EXPECT_EQ(maker::PictureData::describe(data.header), "640 × 480、24ビットの JPEG 画像です。");
    EXPECT_EQ(data.subtype, 1);
}

TEST_F(PictureCheck, AVerdictIsOneSentence)
{
    const std::string good = png("good.png");
    // judge returns the picture when it suits, and a single sentence either way: the description,
    // or the detail alone without field label or path.
    const maker::PictureVerdict suits = maker::PictureData::judge(good);
    EXPECT_TRUE(suits.picture.has_value());
    EXPECT_EQ(suits.text, "640 × 480、24ビットの PNG 画像です。");
    const struct {
        std::string path, text;
    } refused[] = {
        {file("photo.jpg", fixtures::makeJpeg(800, 600)), "800 × 600 の画像です。640 × 480 の画像を指定してください。"},
        {file("a.gif", fixtures::makeGif(640, 480)), "GIF" + kOtherFormat},
        {file("x.txt", {'x'}), "不明なフォーマットのデータです。"},
        {path("missing.png"), "ファイルが見つかりません。"},
        {file("junk.png", Bytes(64, 'x')), "イメージデータが正しくありません。"},
    };
    // A missing file and unreadable data also come back as one sentence, not as a thrown error.
    for (const auto& r : refused) {
        const maker::PictureVerdict verdict = maker::PictureData::judge(r.path);
        EXPECT_FALSE(verdict.picture.has_value()) << r.path;
        EXPECT_EQ(verdict.text, r.text) << r.path;
    }
}

TEST_F(PictureCheck, ACheckFindsEveryFaultOfABuildAndTheStageAtFault)
{
    const std::string good = png("good.png");
    const std::string grey = file("grey.jpg", fixtures::makeJpeg(640, 480, {.components = 1}));
    // This stage has an empty clear message, so its fault is not in a picture.
    maker::StageRecord silent = stage(good, 3);
    silent.clearMessage.clear();
    const struct {
        maker::PackagePlan plan;
        std::optional<size_t> stage;
    } cases[] = {
        {plan(good, {stage(good), stage(grey), stage(good)}), 1},
        {plan(good, {stage(good), stage(good), silent}), 2},
        {plan(grey, {stage(good)}), std::nullopt},
        {plan(good, {stage(good)}, std::string(21, 'x')), std::nullopt},
    };
    // failedStage is the zero-based index of the stage at fault, and nullopt when the fault is in
    // the title or password; check and build must agree on it.
    for (const auto& c : cases) {
        maker::PackageBuilder checker(random_);
        EXPECT_NE(errorOf([&] { checker.check(c.plan); }), "");
        EXPECT_EQ(checker.failedStage(), c.stage);
        maker::PackageBuilder builder(random_);
        EXPECT_NE(errorOf([&] { builder.build(c.plan, path("p.ZUDA")); }), "");
        EXPECT_EQ(builder.failedStage(), c.stage);
    }
    maker::PackageBuilder sound(random_);
    EXPECT_EQ(errorOf([&] { sound.check(plan(good, {stage(good), stage(good)})); }), "");
    EXPECT_EQ(sound.failedStage(), std::nullopt);
    // None of the failing builds above leaves a package behind.
    EXPECT_FALSE(std::filesystem::exists(path("p.ZUDA")));
}
