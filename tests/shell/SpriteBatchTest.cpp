// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Pixel checks of the real sprite batch and font on the software renderer.
#include <gtest/gtest.h>

#include <cmath>

#include "shell/FontLocator.h"
#include "shell/RecordedFrame.h"
#include "shell/SdlDevice.h"
#include "shell/SdlFont.h"
#include "tests/shell/ShellFixtures.h"

using namespace tovi::shell;

namespace {

// All are opaque ARGB, with the alpha in the top byte.
constexpr uint32_t kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF, kBlack = 0xFF000000;

// 64 x 64: a red 16 x 16 square at the origin, a green 32 x 8 bar at (16, 0)
// and a white square at (0, 16); transparent elsewhere.
uint32_t atlasTexel(int x, int y)
{
    if (x < 16 && y < 16)
        return kRed;
    if (x >= 16 && x < 48 && y < 8)
        return kGreen;
    if (x < 16 && y >= 16 && y < 32)
        return 0xFFFFFFFF;
    return 0;
}

class SpriteBatchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each test starts on a 640 x 480 software device cleared to black, with the batch begun.
        // `finish` ends the batch and reads the pixels back.
        device = SdlDevice::offscreen(640, 480);
        const auto png = shelltest::makePng(64, 64, atlasTexel);
        ASSERT_TRUE(device->createTextureFromMemory(png.data(), png.size(), atlas));
        batch = device->createSpriteBatch();
        device->clear(kOpaqueBlack);
        batch->begin();
    }

    SdlDevice::Pixels finish()
    {
        batch->end();
        return device->readPixels();
    }

    std::unique_ptr<SdlDevice> device;
    std::unique_ptr<Texture> atlas;
    std::unique_ptr<SpriteBatch> batch;
};

// Rectangles are left, top, right, bottom with right and bottom excluded: the bar runs from x 16
// to 47, 32 pixels wide.
const Rect kRedRect{0, 0, 16, 16};
const Rect kBarRect{16, 0, 48, 8};
const Rect kWhiteRect{0, 16, 16, 32};

struct Probe {
    int x, y;
    uint32_t colour;
};

void expectPixels(const SdlDevice::Pixels& p, std::initializer_list<Probe> probes)
{
    for (const Probe& probe : probes)
        EXPECT_EQ(p.at(probe.x, probe.y), probe.colour) << "at " << probe.x << "," << probe.y;
}

TEST_F(SpriteBatchTest, WithoutCentreTheTopLeftLandsOnThePosition)
{
    // The 16 x 16 square covers 100 to 115 on both axes. Each black probe lies one pixel outside
    // an edge.
    const Vec3 pos{100, 100, 0};
    batch->draw(*atlas, &kRedRect, nullptr, &pos, kWhite);
    expectPixels(finish(), {{100, 100, kRed},
                            {115, 115, kRed},
                            {99, 100, kBlack},
                            {116, 100, kBlack},
                            {100, 116, kBlack},
                            {100, 99, kBlack}});
}

TEST_F(SpriteBatchTest, TheCentreLandsOnThePosition)
{
    // The centre is subtracted from the position: 200 - 8 = 192, so the square covers 192 to 207.
    const Vec3 centre{8, 8, 0}, pos{200, 200, 0};
    batch->draw(*atlas, &kRedRect, &centre, &pos, kWhite);
    expectPixels(finish(), {{192, 192, kRed},
                            {207, 207, kRed},
                            {191, 200, kBlack},
                            {208, 200, kBlack},
                            {200, 191, kBlack},
                            {200, 208, kBlack}});
}

TEST_F(SpriteBatchTest, RotationTurnsClockwiseAboutTheCentre)
{
    // The bar's middle (16, 4) is rotated and then translated, landing on (300, 100) since there
    // is no position. Upright, it spans x 296 to 303 and y 84 to 115.
    const Vec3 centre{16, 4, 0};
    batch->setTransform(rotationZ(static_cast<float>(M_PI / 2)) * translation(300, 100, 0));
    batch->draw(*atlas, &kBarRect, &centre, nullptr, kWhite);
    // The horizontal 32 x 8 bar now stands upright, centred on (300, 100).
    expectPixels(finish(), {{300, 86, kGreen},
                            {300, 113, kGreen},
                            {297, 100, kGreen},
                            {302, 100, kGreen},
                            {286, 100, kBlack},
                            {314, 100, kBlack},
                            {300, 81, kBlack},
                            {300, 118, kBlack}});
}

TEST_F(SpriteBatchTest, ScalingHappensAboutTheCentre)
{
    const Vec3 centre{8, 8, 0};
    // Scaling by 2 about the centre (8, 8) gives 32 x 32. Translated to (400, 100), it covers 384
    // to 415.
    batch->setTransform(scaling(2, 2, 1) * translation(400, 100, 0));
    batch->draw(*atlas, &kRedRect, &centre, nullptr, kWhite);
    expectPixels(finish(), {{385, 85, kRed},
                            {414, 114, kRed},
                            {381, 100, kBlack},
                            {418, 100, kBlack},
                            {400, 81, kBlack},
                            {400, 118, kBlack}});
}

TEST_F(SpriteBatchTest, ColourTintsAndItsAlphaFades)
{
    const Vec3 pos{500, 300, 0};
    // A tint of 0x80FF8000 on white halves its red 255 to about 128 and its green 128 to 64, over
    // black. The tolerance of 3 absorbs rounding.
    batch->draw(*atlas, &kWhiteRect, nullptr, &pos, 0x80FF8000);
    const uint32_t p = finish().at(508, 308);
    EXPECT_NEAR(static_cast<int>((p >> 16) & 0xFF), 128, 3);
    EXPECT_NEAR(static_cast<int>((p >> 8) & 0xFF), 64, 3);
    EXPECT_EQ(p & 0xFF, 0u);
}

TEST_F(SpriteBatchTest, TransparentTexelsLeaveTheBackground)
{
    const Vec3 pos{10, 400, 0};
    // A null source draws the whole 64 x 64 atlas. Its texel at (60, 60) is transparent, so the
    // background stays black.
    batch->draw(*atlas, nullptr, nullptr, &pos, kWhite);
    expectPixels(finish(), {{10 + 60, 400 + 60, kBlack}, {10, 400, kRed}});
}

TEST_F(SpriteBatchTest, MagnifiedGridKeepsSharpCellEdges)
{
    // Only a 4 x 2 corner is locked and filled with alternating blue and white. At 14 times, each
    // texel must fill exactly a 14 x 14 block with no blended edge pixels.
    auto grid = device->createLockableTexture(64, 32);
    LockedRect locked;
    const Rect cells{0, 0, 4, 2};
    ASSERT_TRUE(grid->lock(&cells, locked));
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            reinterpret_cast<uint32_t*>(locked.bits + y * locked.pitch)[x] = (x + y) % 2 ? 0xFFFFFFFF : kBlue;
    grid->unlock();
    batch->setTransform(scaling(14, 14, 1) * translation(20, 300, 0));
    batch->draw(*grid, &cells, nullptr, nullptr, kWhite);
    const auto p = finish();
    for (int y = 0; y < 28; ++y)
        for (int x = 0; x < 56; ++x) {
            const uint32_t want = ((x / 14) + (y / 14)) % 2 ? 0xFFFFFFFF : kBlue;
            ASSERT_EQ(p.at(20 + x, 300 + y), want) << "at cell pixel " << x << "," << y;
        }
}

// The enlarged texels are kept between frames: a cell worn away after the
// first frame shows worn in the next.
TEST_F(SpriteBatchTest, AMagnifiedTextureShowsTexelsChangedSinceTheLastFrame)
{
    // At 14 times, the second texel covers x 114 to 127. Writing 0 (transparent) there must show
    // black in the next frame, not the enlarged texels of the first.
    auto grid = device->createLockableTexture(64, 32);
    const Rect cells{0, 0, 2, 1};
    const auto paint = [&](uint32_t second) {
        LockedRect locked;
        ASSERT_TRUE(grid->lock(&cells, locked));
        reinterpret_cast<uint32_t*>(locked.bits)[0] = kBlue;
        reinterpret_cast<uint32_t*>(locked.bits)[1] = second;
        grid->unlock();
    };
    const auto frame = [&] {
        device->clear(kOpaqueBlack);
        batch->begin();
        batch->setTransform(scaling(14, 14, 1) * translation(100, 100, 0));
        batch->draw(*grid, &cells, nullptr, nullptr, kWhite);
        return finish();
    };
    paint(kRed);
    expectPixels(frame(), {{100, 100, kBlue}, {127, 113, kRed}, {128, 100, kBlack}});
    paint(0); // worn away
    expectPixels(frame(), {{100, 100, kBlue}, {114, 100, kBlack}, {127, 113, kBlack}});
}

TEST_F(SpriteBatchTest, LockRefusesASecondLockAndRectanglesOutside)
{
    auto grid = device->createLockableTexture(64, 32);
    LockedRect locked;
    // A right edge of 65 on a 64-wide texture is refused. A null rectangle locks the whole texture
    // with a pitch of 64 * 4 bytes, and a second lock while locked is refused.
    const Rect outside{60, 0, 65, 2};
    EXPECT_FALSE(grid->lock(&outside, locked));
    ASSERT_TRUE(grid->lock(nullptr, locked));
    EXPECT_EQ(locked.pitch, 64 * 4);
    EXPECT_FALSE(grid->lock(nullptr, locked));
    grid->unlock();
}

TEST(SdlDeviceTextures, BadAndOversizedPicturesAreRefused)
{
    auto device = SdlDevice::offscreen(64, 64);
    std::unique_ptr<Texture> slot;
    const std::vector<uint8_t> junk(100, 0x42);
    EXPECT_FALSE(device->createTextureFromMemory(junk.data(), junk.size(), slot));
    EXPECT_FALSE(slot);
    // A 4097-pixel-wide picture is refused even though the PNG itself is valid.
    const auto wide = shelltest::makePng(4097, 1, [](int, int) { return 0xFFFFFFFFu; });
    EXPECT_FALSE(device->createTextureFromMemory(wide.data(), wide.size(), slot));
    auto png = shelltest::makePng(8, 8, [](int, int) { return 0xFFFFFFFFu; });
    png.resize(png.size() / 2); // cut short after a valid header
    EXPECT_FALSE(device->createTextureFromMemory(png.data(), png.size(), slot));
    const auto jpeg = shelltest::makeJpeg(24, 16, 0x204060);
    // A JPEG is accepted too, keeping its 24 x 16 size.
    ASSERT_TRUE(device->createTextureFromMemory(jpeg.data(), jpeg.size(), slot));
    EXPECT_EQ(slot->width(), 24);
    EXPECT_EQ(slot->height(), 16);
}

// Rows in [top, bottom) that hold a lit pixel.
int litRows(const SdlDevice::Pixels& p, int top, int bottom, uint32_t mask)
{
    int rows = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < p.width; ++x)
            if ((p.at(x, y) & mask) > 0x40) {
                ++rows;
                break;
            }
    return rows;
}

TEST_F(SpriteBatchTest, Cp932TextStartsANewLineAtALineFeed)
{
    FontDescription description;
    description.face = "ＭＳ ゴシック";
    auto font = device->createFont(description);
    const int skip = static_cast<SdlFont&>(*font).lineHeight();
    // The line height from this face must lie between 34 and 40 pixels.
    EXPECT_GE(skip, 34);
    EXPECT_LE(skip, 40);
    // "あ" LF "い" in CP932, drawn green.
    const std::string text = "\x82\xa0\n\x82\xa2";
    // `drawText` returns the height it used: two lines give 2 * skip.
    EXPECT_EQ(font->drawText(*batch, text, 50, 50, kGreen), 2 * skip);
    const auto p = finish();
    // Each line's band needs more than 15 lit rows. No red or blue may appear anywhere, and
    // nothing may be lit above y 50.
    EXPECT_GT(litRows(p, 50, 50 + skip, 0x0000FF00), 15);
    EXPECT_GT(litRows(p, 50 + skip, 50 + 2 * skip, 0x0000FF00), 15);
    EXPECT_EQ(litRows(p, 0, 480, 0x00FF00FF), 0) << "the colour tints the text";
    EXPECT_EQ(litRows(p, 0, 50, 0x0000FF00), 0) << "the point is the text's top-left";
}

TEST(FontLocator, OnlyAnExactFamilyCountsAndUnknownFacesFallBack)
{
    // An unknown face yields an empty path, and `createFont` with it falls back instead of
    // throwing.
    EXPECT_EQ(findFontFile("No Such Face Anywhere"), "");
    EXPECT_NE(findFontFile("ipagothic"), "");
    auto device = SdlDevice::offscreen(64, 64);
    FontDescription description;
    description.face = "No Such Face Anywhere";
    EXPECT_NO_THROW(device->createFont(description));
}

TEST_F(SpriteBatchTest, CrLfIsOneLineBreakAndRenderedLinesAreCached)
{
    auto font = device->createFont({});
    auto& sdlFont = static_cast<SdlFont&>(*font);
    const int skip = sdlFont.lineHeight();
    // CR LF ends one line, so the text takes two lines and fills two cache entries. Drawing the
    // same text again reuses them.
    EXPECT_EQ(font->drawText(*batch, "AB\r\nCD", 0, 0, kWhite), 2 * skip);
    EXPECT_EQ(sdlFont.cachedLines(), 2u);
    font->drawText(*batch, "AB\r\nCD", 0, 100, kWhite);
    EXPECT_EQ(sdlFont.cachedLines(), 2u);
    // 300 different strings push the cache to `kCacheLimit`, and it grows no further.
    for (int i = 0; i < 300; ++i)
        font->drawText(*batch, std::to_string(i), 0, 200, kWhite);
    EXPECT_EQ(sdlFont.cachedLines(), SdlFont::kCacheLimit);
    finish();
}

} // namespace

// A recorded frame draws what the batch would have drawn, and equals another
// recording only while the same sprites are drawn from unchanged textures.
TEST_F(SpriteBatchTest, ARecordedFrameDrawsTheSameAndChangesWithItsTextures)
{
    std::unique_ptr<LockableTexture> canvas = device->createLockableTexture(8, 8);
    // `drawScene` draws the same three sprites with the same transform changes into any
    // `SpriteBatch`. This lets the real batch and the recordings be compared.
    const auto drawScene = [&](SpriteBatch& target, float x) {
        const Vec3 at{x, 20, 0};
        target.draw(*atlas, &kRedRect, nullptr, &at, kWhite);
        target.setTransform(scaling(2, 2, 1));
        target.draw(*atlas, &kBarRect, nullptr, nullptr, 0x80FFFFFF);
        target.setTransform(Matrix::identity());
        target.draw(*canvas, nullptr, nullptr, nullptr, kWhite);
    };
    drawScene(*batch, 100);
    const SdlDevice::Pixels direct = finish();

    RecordedFrame recorded, again, moved;
    // `again` repeats `recorded` exactly, while `moved` differs only by one pixel of position.
    for (auto& [frame, x] : {std::pair{&recorded, 100.0f}, std::pair{&again, 100.0f}, std::pair{&moved, 101.0f}}) {
        frame->begin();
        drawScene(*frame, x);
        frame->end();
    }
    EXPECT_TRUE(recorded == again);
    EXPECT_FALSE(recorded == moved);

    device->clear(kOpaqueBlack);
    batch->begin();
    // Replaying the recording through the batch must give exactly the pixels of the direct
    // drawing.
    recorded.drawThrough(*batch);
    EXPECT_EQ(finish().argb, direct.argb);

    LockedRect texels;
    // A lock and unlock, even without writing a texel, is enough to make a later recording of the
    // same sprites differ.
    ASSERT_TRUE(canvas->lock(nullptr, texels));
    canvas->unlock();
    RecordedFrame afterChange;
    afterChange.begin();
    drawScene(afterChange, 100);
    EXPECT_FALSE(afterChange == recorded) << "the same sprites, but a texture's texels were written";
}
