// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/Image.h"

#include <new>

#include "support/Error.h"

namespace tovi {
namespace {

uint32_t u32(const uint8_t* p)
{
    // p[3] is widened first, because a byte of 0x80 or more shifted by 24 as an int would
    // overflow.
    return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24;
}
uint16_t u16(const uint8_t* p)
{
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}

} // namespace

BitmapInfoHeader BitmapInfoHeader::decode(const uint8_t bytes[kSize])
{
    BitmapInfoHeader h;
    h.size = u32(bytes);
    h.width = static_cast<int32_t>(u32(bytes + 4));
    h.height = static_cast<int32_t>(u32(bytes + 8));
    h.planes = u16(bytes + 12);
    h.bitCount = u16(bytes + 14);
    h.compression = u32(bytes + 16);
    h.sizeImage = u32(bytes + 20);
    h.xPelsPerMeter = static_cast<int32_t>(u32(bytes + 24));
    h.yPelsPerMeter = static_cast<int32_t>(u32(bytes + 28));
    h.clrUsed = u32(bytes + 32);
    h.clrImportant = u32(bytes + 36);
    return h;
}

uint32_t Image::strideFor(int32_t width, int bitsPerPixel)
{
    // Only whole bytes per pixel count (8 bits give 1, 24 give 3), and the row is rounded up to a
    // multiple of 4, e.g. width 5 at 24 bits: 15 + 3 = 18, masked to 16.
    const uint64_t bytes = (static_cast<uint64_t>(bitsPerPixel / 8) * static_cast<uint64_t>(width) + 3) & ~uint64_t{3};
    return bytes > kMaxPixelBytes ? 0 : static_cast<uint32_t>(bytes);
}

void Image::create24(int32_t width, int32_t height)
{
    if (width < 1 || height < 1)
        throw ImageError(ImageError::BadSize, width, height);
    BitmapInfoHeader h;
    h.width = width;
    h.height = -height;
    h.bitCount = 24;
    allocate(h, {});
}

void Image::create(const BitmapInfoHeader* header, const uint8_t* palette)
{
    if (header == nullptr)
        throw ImageError(ImageError::BadDescription);
    if (header->width < 1 || header->height == 0)
        throw ImageError(ImageError::BadSize, header->width, header->height);
    if (header->bitCount == 8) {
        if (header->clrUsed > 256)
            throw ImageError(ImageError::BadColourCount, static_cast<int32_t>(header->clrUsed));
        if (palette == nullptr)
            throw ImageError(ImageError::NoPalette);
    } else if (header->bitCount != 24) {
        throw ImageError(ImageError::UnsupportedDepth, header->bitCount);
    }
    if (header->planes != 1 || header->compression != 0)
        throw ImageError(ImageError::Unsupported);

    BitmapInfoHeader h = *header;
    h.size = BitmapInfoHeader::kSize; // the picture keeps the basic header only
    std::vector<uint8_t> entries;
    if (h.bitCount == 8) {
        // clrUsed 0 stands for a full palette of 256 entries, so the caller's palette must then
        // hold 1024 bytes.
        h.clrUsed = h.clrUsed == 0 ? 256 : h.clrUsed;
        entries.assign(palette, palette + 4 * h.clrUsed);
    }
    // Bottom-up headers are turned top-down; the pixels start blank, so no rows need reordering.
    if (h.height > 0)
        h.height = -h.height;
    allocate(h, std::move(entries));
}

void Image::allocate(const BitmapInfoHeader& header, std::vector<uint8_t> palette)
{
    const uint32_t stride = strideFor(header.width, header.bitCount);
    // Rows are taken from either sign of height, in 64 bits, so the product with stride cannot
    // wrap before the limit check.
    const uint64_t rows = header.height < 0 ? -static_cast<int64_t>(header.height) : header.height;
    // Example: 4096 x 4096 at 24 bits gives a stride of 12288 and 12288 x 4096 = 48 MiB, under the
    // 64 MiB limit. This check throws before any member changes.
    if (stride == 0 || rows * stride > kMaxPixelBytes)
        throw ImageError(ImageError::CreateFailed);
    try {
        pixels_.assign(rows * stride, 0);
    } catch (const std::bad_alloc&) {
        throw ImageError(ImageError::CreateFailed);
    }
    // The header, palette and stride are set only after the pixels have been allocated.
    header_ = header;
    palette_ = std::move(palette);
    stride_ = stride;
}

} // namespace tovi
