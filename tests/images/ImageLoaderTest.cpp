// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Decoding BMP, PNG and JPEG files, the PNG saver and formats by extension.
#include <gtest/gtest.h>

#include <cstring>
#include <tuple>

#include "support/Error.h"
#include "support/Image.h"
#include "support/ImageFormat.h"
#include "support/ImageHeader.h"
#include "support/ImageLoaderBMP.h"
#include "support/ImageLoaderJPEG.h"
#include "support/ImageLoaderPNG.h"
#include "support/ImageSaverPNG.h"
#include "support/MemStream.h"
#include "tests/images/ImageFixtures.h"

using fixtures::Bytes;

namespace {

// Wraps the bytes in a MemReadStream with a 32-bit size and runs Loader on a fresh Image. Any
// exception goes on to the caller.
template <typename Loader>
tovi::Image load(const Bytes& bytes)
{
    tovi::MemReadStream in(bytes.data(), static_cast<uint32_t>(bytes.size()));
    tovi::Image image;
    Loader(in).load(image);
    return image;
}

// What the helpers below return when nothing was thrown.
constexpr int kNoError = -1;

// Returns the code of a thrown ImageError, or kNoError when loading succeeds; other exception
// types pass through and fail the test.
template <typename Loader>
int imageErrorOf(const Bytes& bytes)
{
    try {
        load<Loader>(bytes);
    } catch (const tovi::ImageError& e) {
        return e.code();
    }
    return kNoError;
}

// Reads three bytes at 3 * x of row y as blue, green, red, matching patternImage's layout; it fits
// 24-bit images only.
fixtures::Bgr pixelAt(const tovi::Image& image, int x, int y)
{
    const uint8_t* p = image.row(y) + 3 * x;
    return {p[0], p[1], p[2]};
}

// An ASSERT_EQ inside a void helper returns from the helper at the first mismatching pixel and
// reports its x,y, so a bad image gives one failure rather than one per pixel.
void expectPattern(const tovi::Image& image, int seed = 0)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ASSERT_EQ(pixelAt(image, x, y), fixtures::patternPixel(x, y, seed)) << x << "," << y;
}

} // namespace

// The default layout is bottom-up. The loader hands it back top-down, as a header height of -480,
// with a stride of 640 * 3 = 1920.
TEST(ImageLoaderBMP, BottomUpFileLoadsTopDown)
{
    const tovi::Image image = load<tovi::ImageLoaderBMP>(fixtures::makeBmp(640, 480));
    EXPECT_EQ(image.header().height, -480);
    EXPECT_EQ(image.width(), 640);
    EXPECT_EQ(image.stride(), 1920u);
    EXPECT_EQ(image.bitsPerPixel(), 24);
    expectPattern(image); // row 0 holds the file's last row
}

// One parameter of the BMP header suite: the name labels the case in test output, and the layout
// picks the file's header shape.
struct BmpCase {
    const char* name;
    fixtures::BmpLayout layout;
};

class BmpLayouts : public testing::TestWithParam<BmpCase> {};

TEST_P(BmpLayouts, LoadThePattern)
{
    // Width 13 gives 39 pixel bytes and one padding byte per row, so every header variant is also
    // tested with an odd width; seed 3 goes to both the file and the check.
    expectPattern(load<tovi::ImageLoaderBMP>(fixtures::makeBmp(13, 7, GetParam().layout, 3)), 3);
}

// The lambda names each case after its name field. The gap cases put 0xEE junk between the headers
// and the pixels.
INSTANTIATE_TEST_SUITE_P(Headers, BmpLayouts,
                         testing::Values(BmpCase{"bottomUp", {}}, BmpCase{"topDown", {.topDown = true}},
                                         BmpCase{"v4Header", {.infoSize = 108}},
                                         BmpCase{"v5HeaderTopDown", {.topDown = true, .infoSize = 124}},
                                         BmpCase{"gapBeforePixels", {.gap = 10}},
                                         BmpCase{"v5HeaderWithGap", {.infoSize = 124, .gap = 6}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Width 3 gives 9 pixel bytes padded to 12. Bytes 9 to 11 of each loaded row must keep makeBmp's
// 0xAB fill, so the loader copies padded rows whole.
TEST(ImageLoaderBMP, RowPaddingIsReadWithTheRow)
{
    const tovi::Image image = load<tovi::ImageLoaderBMP>(fixtures::makeBmp(3, 2));
    EXPECT_EQ(image.stride(), 12u);
    EXPECT_EQ(image.row(0)[9], 0xAB);
    EXPECT_EQ(image.row(1)[11], 0xAB);
}

// Width 5 at 8 bits pads to a stride of 8. Row 3, column 4 holds index 3 + 4 = 7, and palette
// entry 9 starts at byte 36 with blue 9. The file's 124-byte info header comes back with a size of
// 40.
TEST(ImageLoaderBMP, PaletteFileKeepsIndicesAndPalette)
{
    const tovi::Image image = load<tovi::ImageLoaderBMP>(fixtures::makeBmp(5, 4, {.infoSize = 124, .bitsPerPixel = 8}));
    EXPECT_EQ(image.bitsPerPixel(), 8);
    EXPECT_EQ(image.colorsUsed(), 256u);
    EXPECT_EQ(image.stride(), 8u);
    EXPECT_EQ(image.row(3)[4], 7);
    EXPECT_EQ(image.palette()[4 * 9], 9);
    EXPECT_EQ(image.header().size, 40u);
}

// Each file is changed in one header field: byte 1 breaks the BM signature, byte 10 is the low
// byte of the pixel offset (20 lies inside the headers), byte 14 is the info header size, and byte
// 28 is the bits per pixel. A file one byte short and a 3-byte file are bad data.
TEST(ImageLoaderBMP, RefusesWhatItCannotRead)
{
    Bytes notBmp = fixtures::makeBmp(4, 4);
    notBmp[1] = 'X';
    Bytes truncated = fixtures::makeBmp(4, 4);
    truncated.resize(truncated.size() - 1);
    Bytes offsetInsideHeader = fixtures::makeBmp(4, 4);
    offsetInsideHeader[10] = 20;
    Bytes coreHeader = fixtures::makeBmp(4, 4);
    coreHeader[14] = 12;

    EXPECT_EQ(imageErrorOf<tovi::ImageLoaderBMP>(notBmp), tovi::ImageError::BadData);
    EXPECT_EQ(imageErrorOf<tovi::ImageLoaderBMP>(truncated), tovi::ImageError::BadData);
    EXPECT_EQ(imageErrorOf<tovi::ImageLoaderBMP>(offsetInsideHeader), tovi::ImageError::BadData);
    EXPECT_EQ(imageErrorOf<tovi::ImageLoaderBMP>(Bytes{'B', 'M', 0}), tovi::ImageError::BadData);
    EXPECT_EQ(imageErrorOf<tovi::ImageLoaderBMP>(coreHeader), tovi::ImageError::Unsupported);
    EXPECT_EQ(imageErrorOf<tovi::ImageLoaderBMP>(fixtures::makeBmp(4, 4, {.compression = 3})),
              tovi::ImageError::Unsupported);
    Bytes sixteenBit = fixtures::makeBmp(4, 4);
    sixteenBit[28] = 16;
    EXPECT_EQ(imageErrorOf<tovi::ImageLoaderBMP>(sixteenBit), tovi::ImageError::Unsupported);
}

// Byte 21 is the top byte of the width, which becomes 0x40000004. Byte 23 is the second byte of
// the height, which becomes 0x0F04; that case is expected as bad data, not as a size refusal.
TEST(ImageLoaderBMP, AbsurdSizeIsRefusedWithoutAllocating)
{
    Bytes wide = fixtures::makeBmp(4, 4);
    wide[18 + 3] = 0x40; // width 2^30: beyond the loader's limit
    EXPECT_EQ(imageErrorOf<tovi::ImageLoaderBMP>(wide), tovi::ImageError::BadSize);
    Bytes tall = fixtures::makeBmp(4, 4);
    tall[22 + 1] = 0x0F; // 3844 rows promised, 4 present
    EXPECT_EQ(imageErrorOf<tovi::ImageLoaderBMP>(tall), tovi::ImageError::BadData);
}

// The plain and the Adam7-interlaced file share their size and seed, so the loader must undo the
// interlacing to match the pattern pixel by pixel.
TEST(ImageLoaderPNG, RgbAndInterlacedLoadThePattern)
{
    expectPattern(load<tovi::ImageLoaderPNG>(fixtures::makePng(21, 9, {}, 2)), 2);
    expectPattern(load<tovi::ImageLoaderPNG>(fixtures::makePng(21, 9, {.interlaced = true}, 2)), 2);
}

// At x 5, y 4 the index is 9 % 16 = 9. Palette entry 3, at byte 12, is expected as blue, green,
// red, 0, the reverse of the order makePng gave it.
TEST(ImageLoaderPNG, PaletteFileKeepsItsEntries)
{
    const tovi::Image image = load<tovi::ImageLoaderPNG>(fixtures::makePng(6, 5, {.colorType = 3, .paletteSize = 16}));
    EXPECT_EQ(image.bitsPerPixel(), 8);
    EXPECT_EQ(image.colorsUsed(), 16u);
    EXPECT_EQ(image.row(4)[5], 9);
    const uint8_t entry3[4] = {3, 255 - 21, 45, 0}; // blue, green, red, 0
    EXPECT_EQ(std::memcmp(image.palette().data() + 12, entry3, 4), 0);
}

// One parameter of the refused-PNG suite: a name for test output and a layout that makePng writes
// as a valid file.
struct RefusedPng {
    const char* name;
    fixtures::PngLayout layout;
};

class RefusedPngs : public testing::TestWithParam<RefusedPng> {};

// Each layout must be reported as Unsupported, not as bad data, though the file itself is well
// formed.
TEST_P(RefusedPngs, AreUnsupported)
{
    EXPECT_EQ(imageErrorOf<tovi::ImageLoaderPNG>(fixtures::makePng(8, 8, GetParam().layout)),
              tovi::ImageError::Unsupported);
}

INSTANTIATE_TEST_SUITE_P(Layouts, RefusedPngs,
                         testing::Values(RefusedPng{"grey", {.colorType = 0}}, RefusedPng{"rgb16", {.bitDepth = 16}},
                                         RefusedPng{"rgba", {.colorType = 6}},
                                         RefusedPng{"palette4bit", {.colorType = 3, .bitDepth = 4}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Byte 1 breaks the signature, and half a file is bad data. Bytes 29 to 32 hold the IHDR CRC, and
// a wrong CRC is expected as DecodeFailed.
TEST(ImageLoaderPNG, DamagedFiles)
{
    const Bytes good = fixtures::makePng(32, 32);
    Bytes notPng = good;
    notPng[1] = 'Q';
    Bytes truncated(good.begin(), good.begin() + static_cast<long>(good.size() / 2));
    Bytes badCrc = good;
    badCrc[29] ^= 0xFF; // inside the IHDR checksum

    EXPECT_EQ(imageErrorOf<tovi::ImageLoaderPNG>(notPng), tovi::ImageError::BadData);
    EXPECT_EQ(imageErrorOf<tovi::ImageLoaderPNG>(truncated), tovi::ImageError::BadData);
    EXPECT_EQ(imageErrorOf<tovi::ImageLoaderPNG>(badCrc), tovi::ImageError::DecodeFailed);
}

// Quality 98 is expected to keep each channel within 12 of the pattern at one sample point, for
// both baseline and progressive files.
TEST(ImageLoaderJPEG, BaselineAndProgressiveDecodeNearThePattern)
{
    for (bool progressive : {false, true}) {
        const tovi::Image image =
            load<tovi::ImageLoaderJPEG>(fixtures::makeJpeg(64, 48, {.progressive = progressive, .quality = 98}));
        ASSERT_EQ(image.width(), 64);
        ASSERT_EQ(image.height(), 48);
        EXPECT_EQ(image.bitsPerPixel(), 24);
        const fixtures::Bgr p = pixelAt(image, 40, 30), q = fixtures::patternPixel(40, 30, 0);
        EXPECT_NEAR(p.b, q.b, 12);
        EXPECT_NEAR(p.g, q.g, 12);
        EXPECT_NEAR(p.r, q.r, 12);
    }
}

// A one-component file is refused as unsupported, while 100 junk bytes and a bare start-of-image
// marker both fail during decoding.
TEST(ImageLoaderJPEG, GreyIsRefusedAndGarbageFails)
{
    EXPECT_EQ(imageErrorOf<tovi::ImageLoaderJPEG>(fixtures::makeJpeg(16, 16, {.components = 1})),
              tovi::ImageError::Unsupported);
    EXPECT_EQ(imageErrorOf<tovi::ImageLoaderJPEG>(Bytes(100, 0x42)), tovi::ImageError::DecodeFailed);
    EXPECT_EQ(imageErrorOf<tovi::ImageLoaderJPEG>(Bytes{0xFF, 0xD8}), tovi::ImageError::DecodeFailed);
}

// A file cut in half must still give a full 64 x 64 image, baseline and progressive alike; the
// pixel values are not checked.
TEST(ImageLoaderJPEG, CutOffFileStillLoads)
{
    for (bool progressive : {false, true}) {
        Bytes jpeg = fixtures::makeJpeg(64, 64, {.progressive = progressive});
        jpeg.resize(jpeg.size() / 2);
        const tovi::Image image = load<tovi::ImageLoaderJPEG>(jpeg);
        EXPECT_EQ(image.width(), 64);
        EXPECT_EQ(image.height(), 64);
    }
}

// The stream is closed before any read, and the PNG loader must throw StreamError with the code
// EncodeFailed; FAIL catches the case where nothing is thrown.
TEST(ImageLoaders, ClosedStreamIsRefused)
{
    const Bytes bmp = fixtures::makeBmp(2, 2);
    tovi::MemReadStream in(bmp.data(), static_cast<uint32_t>(bmp.size()));
    in.close();
    tovi::Image image;
    try {
        tovi::ImageLoaderPNG(in).load(image);
        FAIL();
    } catch (const tovi::StreamError& e) {
        EXPECT_EQ(e.code(), tovi::ImageError::EncodeFailed);
    }
}

// A 24-bit pattern saved and reloaded must match exactly. An 8-bit BMP saved as PNG must keep its
// palette bytes and the first 9 bytes of each row, which are its pixels without padding.
TEST(ImageSaverPNG, SavedPicturesReloadIdentically)
{
    const tovi::Image rgb = fixtures::patternImage(37, 21, 4);
    tovi::MemWriteStream out;
    tovi::ImageSaverPNG(out).save(rgb);
    const Bytes png(out.data(), out.data() + out.size());
    expectPattern(load<tovi::ImageLoaderPNG>(png), 4);

    const tovi::Image palette = load<tovi::ImageLoaderBMP>(fixtures::makeBmp(9, 6, {.bitsPerPixel = 8}));
    tovi::MemWriteStream out8;
    tovi::ImageSaverPNG(out8).save(palette);
    const tovi::Image again = load<tovi::ImageLoaderPNG>(Bytes(out8.data(), out8.data() + out8.size()));
    EXPECT_EQ(again.palette(), palette.palette());
    for (int y = 0; y < 6; ++y)
        EXPECT_EQ(std::memcmp(again.row(y), palette.row(y), 9), 0);
}

// codeOf returns the code that create throws for a header, or kNoError; the same Image is reused
// for every call.
TEST(Image, CreationChecks)
{
    tovi::Image image;
    auto codeOf = [&](const tovi::BitmapInfoHeader& h, const uint8_t* palette) {
        try {
            image.create(&h, palette);
        } catch (const tovi::ImageError& e) {
            return e.code();
        }
        return kNoError;
    };
    const uint8_t palette[1024] = {};
    // Each line below breaks one rule: zero width, zero height, 300 colours, 8 bits without a
    // palette, 32-bit depth, two planes, and 30000 squared pixels, which fails to create.
    EXPECT_EQ(codeOf({.width = 0, .height = 4, .bitCount = 24}, nullptr), tovi::ImageError::BadSize);
    EXPECT_EQ(codeOf({.width = 4, .height = 0, .bitCount = 24}, nullptr), tovi::ImageError::BadSize);
    EXPECT_EQ(codeOf({.width = 4, .height = 4, .bitCount = 8, .clrUsed = 300}, palette),
              tovi::ImageError::BadColourCount);
    EXPECT_EQ(codeOf({.width = 4, .height = 4, .bitCount = 8}, nullptr), tovi::ImageError::NoPalette);
    EXPECT_EQ(codeOf({.width = 4, .height = 4, .bitCount = 32}, nullptr), tovi::ImageError::UnsupportedDepth);
    EXPECT_EQ(codeOf({.width = 4, .height = 4, .planes = 2, .bitCount = 24}, nullptr), tovi::ImageError::Unsupported);
    EXPECT_EQ(codeOf({.width = 30000, .height = 30000, .bitCount = 24}, nullptr), tovi::ImageError::CreateFailed);
    // A valid 8-bit header with 3 colours succeeds; the image is kept top-down (height -5) with 3
    // four-byte palette entries, 12 bytes.
    EXPECT_EQ(codeOf({.width = 4, .height = 5, .bitCount = 8, .clrUsed = 3}, palette), kNoError);
    EXPECT_EQ(image.header().height, -5);
    EXPECT_EQ(image.palette().size(), 12u);
    // A null header is reported as BadDescription, and FAIL marks the case where create returns
    // normally.
    try {
        image.create(nullptr, nullptr);
        FAIL();
    } catch (const tovi::ImageError& e) {
        EXPECT_EQ(e.code(), tovi::ImageError::BadDescription);
    }
    // The message ends with the requested size as width x height, here (0x480).
    try {
        image.create24(0, 480);
        FAIL();
    } catch (const tovi::ImageError& e) {
        EXPECT_EQ(e.message(), "イメージの大きさが正しくありません(0x480)");
    }
}

// Only the last extension of the file name counts, compared ignoring case. A dot in a directory
// name is no extension, and a non-ASCII file name still matches.
TEST(ImageFormat, ByExtensionIgnoringCase)
{
    using tovi::ImageFormat;
    const std::pair<const char*, ImageFormat> cases[] = {
        {"/p/A.JPEG", ImageFormat::Jpeg},   {"/p/a.jpg", ImageFormat::Jpeg},
        {"x.Bmp", ImageFormat::Bmp},        {"/p/x.PNG", ImageFormat::Png},
        {"/p/x.tif", ImageFormat::Tiff},    {"/p/x.TIFF", ImageFormat::Tiff},
        {"/p/x.gif", ImageFormat::Gif},     {"/p/x.bmp.txt", ImageFormat::Unknown},
        {"/p/noext", ImageFormat::Unknown}, {"/p.png/noext", ImageFormat::Unknown},
        {"/p/画像.Png", ImageFormat::Png},
    };
    for (const auto& [path, format] : cases)
        EXPECT_EQ(tovi::imageFormatByExtension(path), format) << path;
}

namespace {

// Sets the size limit before loading and returns the message of any tovi::Error, or "loaded WxH"
// on success, so refusal and success compare as strings.
template <typename Loader>
std::string limitedLoad(const Bytes& bytes, int32_t maxWidth, int32_t maxHeight)
{
    tovi::MemReadStream in(bytes.data(), static_cast<uint32_t>(bytes.size()));
    tovi::Image image;
    Loader loader(in);
    loader.limitSize(maxWidth, maxHeight);
    try {
        loader.load(image);
    } catch (const tovi::Error& e) {
        return e.message();
    }
    return "loaded " + std::to_string(image.width()) + "x" + std::to_string(image.height());
}

} // namespace

// Going over either side by one is refused with the declared size in the message, while exactly
// the limit loads. withJpegSize makes the header claim 6000 x 4000 over 64 x 48 data, and the
// default limit refuses it.
TEST(ImageLoaders, DeclaredSizeBeyondTheLimitIsRefusedBeforeDecoding)
{
    const Bytes bmp = fixtures::makeBmp(64, 48), png = fixtures::makePng(64, 48), jpeg = fixtures::makeJpeg(64, 48);
    const std::string refused = "イメージの大きさが正しくありません(64x48)";
    EXPECT_EQ(limitedLoad<tovi::ImageLoaderBMP>(bmp, 63, 48), refused);
    EXPECT_EQ(limitedLoad<tovi::ImageLoaderPNG>(png, 64, 47), refused);
    EXPECT_EQ(limitedLoad<tovi::ImageLoaderJPEG>(jpeg, 63, 47), refused);
    EXPECT_EQ(limitedLoad<tovi::ImageLoaderBMP>(bmp, 64, 48), "loaded 64x48");
    EXPECT_EQ(limitedLoad<tovi::ImageLoaderPNG>(png, 64, 48), "loaded 64x48");
    EXPECT_EQ(limitedLoad<tovi::ImageLoaderJPEG>(jpeg, 64, 48), "loaded 64x48");
    // A small file promising a photograph's size is refused by the default
    // limit, not decoded.
    EXPECT_EQ(limitedLoad<tovi::ImageLoaderJPEG>(fixtures::withJpegSize(jpeg, 6000, 4000), tovi::kMaxImageSide,
                                                 tovi::kMaxImageSide),
              "イメージの大きさが正しくありません(6000x4000)");
}

// bitsPerPixel is the total per pixel, so 16-bit RGB is 48 and grey with alpha is 16. TIFF, WebP
// and a PNG cut at 20 bytes are expected with only the format set, and junk with a default header.
TEST(ImageHeader, ProbesFormatSizeDepthAndColour)
{
    using tovi::ImageColor;
    using tovi::ImageFormat;
    const Bytes png = fixtures::makePng(64, 48);
    const struct {
        const char* name;
        Bytes bytes;
        tovi::ImageHeader expected;
    } cases[] = {
        {"bmp", fixtures::makeBmp(64, 48), {ImageFormat::Bmp, 64, 48, 24, ImageColor::Rgb, true}},
        {"bmp top-down",
         fixtures::makeBmp(64, 48, {.topDown = true}),
         {ImageFormat::Bmp, 64, 48, 24, ImageColor::Rgb, true}},
        {"bmp 32",
         fixtures::makeBmp(64, 48, {.bitsPerPixel = 32}),
         {ImageFormat::Bmp, 64, 48, 32, ImageColor::Rgba, true}},
        {"bmp 8",
         fixtures::makeBmp(64, 48, {.bitsPerPixel = 8}),
         {ImageFormat::Bmp, 64, 48, 8, ImageColor::Palette, true}},
        {"png", png, {ImageFormat::Png, 64, 48, 24, ImageColor::Rgb, true}},
        {"png rgba",
         fixtures::makePng(64, 48, {.colorType = 6}),
         {ImageFormat::Png, 64, 48, 32, ImageColor::Rgba, true}},
        {"png grey",
         fixtures::makePng(64, 48, {.colorType = 0}),
         {ImageFormat::Png, 64, 48, 8, ImageColor::Grey, true}},
        {"png grey alpha",
         fixtures::makePng(64, 48, {.colorType = 4}),
         {ImageFormat::Png, 64, 48, 16, ImageColor::GreyAlpha, true}},
        {"png 16", fixtures::makePng(64, 48, {.bitDepth = 16}), {ImageFormat::Png, 64, 48, 48, ImageColor::Rgb, true}},
        {"png palette 4",
         fixtures::makePng(64, 48, {.colorType = 3, .bitDepth = 4}),
         {ImageFormat::Png, 64, 48, 4, ImageColor::Palette, true}},
        {"jpeg", fixtures::makeJpeg(64, 48), {ImageFormat::Jpeg, 64, 48, 24, ImageColor::Rgb, true}},
        {"jpeg grey",
         fixtures::makeJpeg(64, 48, {.components = 1}),
         {ImageFormat::Jpeg, 64, 48, 8, ImageColor::Grey, true}},
        {"jpeg cmyk",
         fixtures::makeJpeg(64, 48, {.components = 4}),
         {ImageFormat::Jpeg, 64, 48, 32, ImageColor::Cmyk, true}},
        {"jpeg progressive",
         fixtures::makeJpeg(64, 48, {.progressive = true}),
         {ImageFormat::Jpeg, 64, 48, 24, ImageColor::Rgb, true}},
        {"gif", fixtures::makeGif(64, 48), {ImageFormat::Gif, 64, 48, 8, ImageColor::Palette, true}},
        {"tiff", {'I', 'I', '*', 0, 8, 0, 0, 0}, {ImageFormat::Tiff}},
        {"webp", {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'E', 'B', 'P'}, {ImageFormat::WebP}},
        {"cut png", Bytes(png.begin(), png.begin() + 20), {ImageFormat::Png}},
        {"junk", Bytes(100, 'x'), {}},
    };
    // std::tie compares the six fields at once, and the case name labels any row that fails.
    for (const auto& c : cases) {
        const tovi::ImageHeader h = tovi::probeImage(c.bytes.data(), c.bytes.size());
        EXPECT_EQ(std::tie(h.format, h.width, h.height, h.bitsPerPixel, h.color, h.complete),
                  std::tie(c.expected.format, c.expected.width, c.expected.height, c.expected.bitsPerPixel,
                           c.expected.color, c.expected.complete))
            << c.name;
    }
}
