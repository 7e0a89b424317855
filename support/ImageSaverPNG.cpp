// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/ImageSaverPNG.h"

#include <vector>

#include "support/DataStream.h"
#include "support/Error.h"
#include "support/Image.h"
#include "support/PngCodec.h"

namespace tovi {
namespace {

// Image palette entries are 4 bytes in blue, green, red order with the fourth ignored. An entry
// {10, 20, 30, x} becomes red 30, green 20, blue 10.
std::vector<png_color> pngPaletteOf(const Image& image)
{
    const std::vector<uint8_t>& entries = image.palette();
    std::vector<png_color> colors(entries.size() / 4);
    for (size_t i = 0; i < colors.size(); ++i)
        colors[i] = {entries[4 * i + 2], entries[4 * i + 1], entries[4 * i]};
    return colors;
}

} // namespace

void ImageSaverPNG::save(const Image& image)
{
    DataWriteStream& out = stream();
    // A picture without pixels is refused before libpng is set up.
    if (image.bits() == nullptr)
        throw ImageError(ImageError::EncodeFailed);
    PngIo io;
    io.out = &out;
    PngWriteStruct s(io);
    // Any depth other than 24 is written as a palette picture.
    const bool rgb = image.bitsPerPixel() == 24;
    const std::vector<png_color> palette = pngPaletteOf(image);
    std::vector<png_bytep> rows(static_cast<size_t>(image.height()));
    for (int32_t y = 0; y < image.height(); ++y)
        rows[y] = const_cast<png_bytep>(image.row(y));

    const bool ok = guardedPng(s.png, [&] {
        png_set_IHDR(s.png, s.info, static_cast<png_uint_32>(image.width()), static_cast<png_uint_32>(image.height()),
                     8, rgb ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        if (!rgb)
            png_set_PLTE(s.png, s.info, palette.data(), static_cast<int>(palette.size()));
        png_write_info(s.png, s.info);
        // Set after the header so the in-memory blue, green, red pixels are swapped to RGB as they
        // are written.
        png_set_bgr(s.png);
        png_write_image(s.png, rows.data());
        png_write_end(s.png, nullptr);
    });
    if (!ok)
        throwPngFailure(io, ImageError::EncodeFailed);
}

} // namespace tovi
