// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A decoded picture in the layout of a device-independent bitmap: a 40-byte
// information header, a palette for 8-bit pictures, and rows stored top-down
// in plain memory (24-bit pixels blue, green, red; rows padded to 4 bytes).
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tovi {

// The bitmap-information header, fields in file order (all little-endian).
struct BitmapInfoHeader {
    static constexpr uint32_t kSize = 40;

    uint32_t size = kSize;
    int32_t width = 0;
    int32_t height = 0; // negative: rows stored top-down
    uint16_t planes = 1;
    uint16_t bitCount = 0;
    uint32_t compression = 0;
    uint32_t sizeImage = 0;
    int32_t xPelsPerMeter = 0;
    int32_t yPelsPerMeter = 0;
    uint32_t clrUsed = 0;
    uint32_t clrImportant = 0;

    static BitmapInfoHeader decode(const uint8_t bytes[kSize]);
};

class Image {
public:
    // Pictures beyond this many bytes of pixels cannot be created (ImageError::CreateFailed);
    // it leaves room for 4096 x 4096 at 24 bits.
    static constexpr uint64_t kMaxPixelBytes = 64u << 20;

    // A blank 24-bit top-down picture; ImageError::BadSize when a side is below 1.
    void create24(int32_t width, int32_t height);
    // A picture of the header's size and depth; palette holds 4-byte entries
    // (blue, green, red, 0) for 8-bit pictures.
    void create(const BitmapInfoHeader* header, const uint8_t* palette);

    const BitmapInfoHeader& header() const { return header_; }
    int32_t width() const { return header_.width; }
    int32_t height() const { return -header_.height; }
    int bitsPerPixel() const { return header_.bitCount; }
    uint32_t stride() const { return stride_; }
    uint32_t colorsUsed() const { return header_.clrUsed; }
    // 4 bytes per entry; empty for 24-bit pictures.
    const std::vector<uint8_t>& palette() const { return palette_; }

    uint8_t* bits() { return pixels_.data(); }
    const uint8_t* bits() const { return pixels_.data(); }
    uint8_t* row(int32_t y) { return pixels_.data() + static_cast<size_t>(y) * stride_; }
    const uint8_t* row(int32_t y) const { return pixels_.data() + static_cast<size_t>(y) * stride_; }

    // Bytes per row for a width and depth, or 0 when that would not fit.
    static uint32_t strideFor(int32_t width, int bitsPerPixel);

private:
    void allocate(const BitmapInfoHeader& header, std::vector<uint8_t> palette);

    BitmapInfoHeader header_;
    std::vector<uint8_t> palette_;
    std::vector<uint8_t> pixels_;
    uint32_t stride_ = 0;
};

} // namespace tovi
