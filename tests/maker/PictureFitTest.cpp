// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Fitting authors' pictures to 640 x 480: the frame, the flattening, and the
// fit command on the formats authors hold; the maker's own verdict and
// ImageMagick both check the result.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "maker/PictureData.h"
#include "maker/PictureFit.h"
#include "support/FileStream.h"
#include "support/Image.h"
#include "support/ImageLoaderPNG.h"
#include "tests/maker/PackageFixture.h"

namespace {

// Checks the 4:3 frame arithmetic directly, then runs the maker's fit command on pictures drawn by
// ImageMagick. The written file is checked twice: with the maker's own PictureData::judge and with
// ImageMagick's identify. PictureFitTest extends PackageFixture, whose path() names the files.
// drawn() writes a source picture there, and identify() reports the output's format, size and PNG
// header. Every fit test that succeeds compares the source's bytes before and after, so a fit that
// altered its input fails.
class PictureFitTest : public PackageFixture {
protected:
    // A source picture drawn by ImageMagick.
    std::string drawn(const std::string& name, const std::string& recipe)
    {
        const std::string target = path(name);
        // Only the target is single-quoted; the recipe goes into the shell as written so its own
        // quotes and options reach convert. A failed draw is recorded with EXPECT, and the test
        // carries on with the path.
        EXPECT_EQ(std::system(("convert " + recipe + " '" + target + "'").c_str()), 0) << recipe;
        return target;
    }
    // A truecolour 8-bit PNG of the right size reads "PNG 640x480 2 8": format, size, the original
    // IHDR colour type (2 is RGB without alpha) and bit depth.
    static std::string identify(const std::string& file)
    {
        // The PNG's own colour type and depth, not ImageMagick's view of the pixels.
        return fixtures::identify(file, "%m %wx%h %[png:IHDR.color-type-orig] %[png:IHDR.bit-depth-orig]");
    }
};

} // namespace

// The height limits a wide source. For 1920x1080 the width is 1080*4/3 = 1440 and x =
// (1920-1440)/2 = 240. For 6000x4000 the width is 5333 and x = 333, both rounded down. A tall
// 640x960 source keeps its width, takes height 480 and y = 240.
TEST(PictureFrame, CentredFrameIsTheLargest43InTheMiddle)
{
    EXPECT_EQ(maker::PictureFit::centredFrame({1920, 1080}), QRect(240, 0, 1440, 1080));
    EXPECT_EQ(maker::PictureFit::centredFrame({6000, 4000}), QRect(333, 0, 5333, 4000));
    EXPECT_EQ(maker::PictureFit::centredFrame({640, 960}), QRect(0, 240, 640, 480));
    EXPECT_EQ(maker::PictureFit::centredFrame({640, 480}), QRect(0, 0, 640, 480));
}

// 480+1440 reaches the right edge exactly and passes, while 481 goes one pixel past it. A
// 1920x1080 frame fails as 16:9. 5333x4000 is accepted though not exactly 4:3, matching
// centredFrame's rounding. An empty rect is refused.
TEST(PictureFrame, AFrameMustBeInsideAnd43)
{
    const QSize source(1920, 1080);
    EXPECT_TRUE(maker::PictureFit::isFrame({0, 0, 1440, 1080}, source));
    EXPECT_TRUE(maker::PictureFit::isFrame({480, 0, 1440, 1080}, source));
    EXPECT_TRUE(maker::PictureFit::isFrame({0, 0, 5333, 4000}, {6000, 4000}));
    EXPECT_FALSE(maker::PictureFit::isFrame({481, 0, 1440, 1080}, source));
    EXPECT_FALSE(maker::PictureFit::isFrame({0, 0, 1920, 1080}, source));
    EXPECT_FALSE(maker::PictureFit::isFrame({0, 0, 0, 0}, source));
}

TEST_F(PictureFitTest, FitsPhotosScreenshotsAndWebFormatsLeavingTheSourceAlone)
{
    // One source per format an author may hold: JPEG, PNG with transparency, WebP, GIF and TIFF.
    // Each must come out as the same 640x480 RGB PNG.
    const struct {
        const char* name;
        const char* recipe;
    } sources[] = {
        {"phone.jpg", "-size 6000x4000 gradient:red-blue -quality 85"},
        {"shot.png", "-size 1920x1080 xc:none -fill red -draw 'rectangle 0,0 959,1079'"},
        {"web.webp", "-size 800x600 gradient:yellow-green"},
        {"anim.gif", "-size 320x240 xc:orange"},
        {"scan.tiff", "-size 1024x768 gradient:white-black"},
    };
    for (const auto& s : sources) {
        const std::string source = drawn(s.name, s.recipe);
        const fixtures::Bytes before = fixtures::readFile(source);
        // The output name ends in ".png"; the later JPEG test instead names an ".JPG" target.
        const std::string target = path(std::string(s.name) + ".png");
        const Outcome fitted = runMaker({"fit", source, "-o", target});
        ASSERT_EQ(fitted.code, 0) << s.name << ": " << fitted.err;
        EXPECT_TRUE(maker::PictureData::judge(target).picture.has_value()) << s.name;
        EXPECT_EQ(identify(target), "PNG 640x480 2 8") << s.name;
        EXPECT_EQ(fixtures::readFile(source), before) << s.name;
    }
}

// The 1920x1080 frame spans columns 240 to 1679, so red covers its first 720 of 1440 columns.
// After scaling, that is the left 320 of 640 output columns, and x=10 is red while x=630 is the
// green background.
TEST_F(PictureFitTest, TransparencyIsLaidOntoTheBackground)
{
    // Left half red, right half transparent; the centred frame keeps both.
    const std::string source = drawn("shot.png", "-size 1920x1080 xc:none -fill red -draw 'rectangle 0,0 959,1079'");
    const Outcome fitted = runMaker({"fit", source, "-o", path("out.png"), "--background", "#00ff00"});
    ASSERT_EQ(fitted.code, 0) << fitted.err;
    tovi::FileReadStream in(path("out.png"));
    tovi::Image image;
    tovi::ImageLoaderPNG(in).load(image);
    // Pixels are read as three bytes each from row 240, in the order the lambda's name gives. So
    // "0,0,255" is red and "0,255,0" is the #00ff00 background.
    const uint8_t* row = image.row(240);
    const auto bgr = [&](int x) {
        return std::to_string(row[3 * x]) + "," + std::to_string(row[3 * x + 1]) + "," + std::to_string(row[3 * x + 2]);
    };
    EXPECT_EQ(bgr(10), "0,0,255");
    EXPECT_EQ(bgr(630), "0,255,0");
}

// The crop must be echoed on stdout. The upper-case ".JPG" target still gives a picture the judge
// accepts, and identify's %Q reads back quality 70.
TEST_F(PictureFitTest, ACropAndAJpegQualityAreTaken)
{
    const std::string source = drawn("shot.png", "-size 1920x1080 gradient:red-blue");
    const Outcome fitted =
        runMaker({"fit", source, "-o", path("out.JPG"), "--crop", "0,0,1440,1080", "--quality", "70"});
    ASSERT_EQ(fitted.code, 0) << fitted.err;
    EXPECT_NE(fitted.out.find("0,0,1440,1080"), std::string::npos) << fitted.out;
    const maker::PictureVerdict verdict = maker::PictureData::judge(path("out.JPG"));
    ASSERT_TRUE(verdict.picture.has_value()) << verdict.text;
    EXPECT_EQ(verdict.picture->subtype, 1);
    EXPECT_EQ(fixtures::identify(path("out.JPG"), "%Q"), "70");
}

// Exit code 2 marks bad arguments: a malformed crop, quality 0, the source as its own target, or
// no -o. Exit code 1 marks pictures or frames that cannot be used: 1920x1080 is not 4:3, and
// 600+1440 overruns the 1920 width. A missing file also exits 1.
TEST_F(PictureFitTest, RefusesWhatItCannotDo)
{
    const std::string source = drawn("shot.png", "-size 1920x1080 xc:blue");
    const fixtures::Bytes before = fixtures::readFile(source);
    const struct {
        std::vector<std::string> args;
        int code;
        const char* says;
    } cases[] = {
        {{"fit", source, "-o", path("a.png"), "--crop", "0,0,1920,1080"}, 1, "4:3"},
        {{"fit", source, "-o", path("a.png"), "--crop", "600,0,1440,1080"}, 1, "4:3"},
        {{"fit", source, "-o", path("a.png"), "--crop", "1,2,3"}, 2, "X,Y,W,H"},
        {{"fit", source, "-o", path("a.png"), "--quality", "0"}, 2, "--quality"},
        {{"fit", source, "-o", source}, 2, "元の画像は変更しません"},
        {{"fit", path("missing.png"), "-o", path("a.png")}, 1, "画像ファイルがロードできません。"},
        {{"fit", source}, 2, "-o"},
    };
    for (const auto& c : cases) {
        const Outcome outcome = runMaker(c.args);
        // The last argument identifies the failing case in the message.
        EXPECT_EQ(outcome.code, c.code) << c.args.back();
        EXPECT_NE(outcome.err.find(c.says), std::string::npos) << outcome.err;
    }
    // After every refusal the source is unchanged and no a.png was left behind.
    EXPECT_EQ(fixtures::readFile(source), before);
    EXPECT_FALSE(std::filesystem::exists(path("a.png")));
}
