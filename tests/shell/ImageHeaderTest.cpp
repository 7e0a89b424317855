// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "support/ImageHeader.h"
#include "tests/shell/ShellFixtures.h"

using namespace tovi;

TEST(ImageHeader, ReadsPngAndJpegSizes)
{
    const auto png = shelltest::makePng(37, 21, [](int, int) { return 0xFF00FF00u; });
    const auto jpeg = shelltest::makeJpeg(50, 30, 0x336699);
    // The format and the size come from the header bytes alone.
    const auto p = readImageHeader(png.data(), png.size());
    const auto j = readImageHeader(jpeg.data(), jpeg.size());
    ASSERT_TRUE(p && j);
    EXPECT_EQ(p->format, ImageFormat::Png);
    EXPECT_EQ(p->width, 37);
    EXPECT_EQ(p->height, 21);
    EXPECT_EQ(j->format, ImageFormat::Jpeg);
    EXPECT_EQ(j->width, 50);
    EXPECT_EQ(j->height, 30);
}

TEST(ImageHeader, RefusesOtherFormatsAndCutHeaders)
{
    const auto png = shelltest::makePng(4, 4, [](int, int) { return 0u; });
    const auto jpeg = shelltest::makeJpeg(8, 8, 0);
    // A BMP signature padded with zeros, long enough that only its format can be the reason to
    // refuse it.
    const std::vector<uint8_t> bmp = {'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_FALSE(readImageHeader(bmp.data(), bmp.size()));
    // 20 bytes of a PNG end in the middle of its IHDR size fields, before the height is complete.
    EXPECT_FALSE(readImageHeader(png.data(), 20));
    // Six bytes of a JPEG are too few to reach any frame header.
    EXPECT_FALSE(readImageHeader(jpeg.data(), 6));
    // A null pointer with zero size gives no header.
    EXPECT_FALSE(readImageHeader(nullptr, 0));
}
