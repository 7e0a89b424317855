// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/ImageLoaderBMP.h"

#include <climits>
#include <cstdint>
#include <vector>

#include "support/DataStream.h"
#include "support/Error.h"
#include "support/Image.h"

namespace tovi {
namespace {

// The fixed file header comes first; the information header follows it directly.
constexpr uint32_t kFileHeaderSize = 14;

// A short read means the file ends early.
void readOrImageError(DataReadStream& stream, void* buffer, uint32_t count)
{
    // read returns how many bytes it delivered, so any shortfall means the file ended early.
    if (stream.read(buffer, count) != count)
        throw ImageError(ImageError::BadData);
}

// Moves forward to an absolute position of the file; ImageError::BadData when that is
// behind the current one or beyond the data.
void skipTo(DataReadStream& stream, uint64_t target)
{
    // The target is 64-bit, so the start plus an offset from the file cannot wrap before it is
    // compared.
    const uint32_t here = stream.tell();
    if (target < here || target > stream.size())
        throw ImageError(ImageError::BadData);
    stream.seek(static_cast<int32_t>(target - here), kSeekCurrent);
}

} // namespace

// Offsets inside the file are counted from start, not from the stream's beginning.
struct ImageLoaderBMP::Headers {
    uint32_t start = 0; // position of the file's first byte in the stream
    uint32_t pixelOffset = 0;
    BitmapInfoHeader info;
    std::vector<uint8_t> palette;
};

ImageLoaderBMP::Headers ImageLoaderBMP::readHeaders()
{
    DataReadStream& in = stream();
    Headers h;
    h.start = in.tell();
    uint8_t file[kFileHeaderSize];
    readOrImageError(in, file, kFileHeaderSize);
    if (file[0] != 'B' || file[1] != 'M')
        throw ImageError(ImageError::BadData);
    // The pixel offset is little-endian. The top byte is cast to uint32_t so that shifting it by
    // 24 cannot reach the sign bit of int.
    h.pixelOffset = file[10] | file[11] << 8 | file[12] << 16 | static_cast<uint32_t>(file[13]) << 24;

    uint8_t info[BitmapInfoHeader::kSize];
    readOrImageError(in, info, sizeof info);
    h.info = BitmapInfoHeader::decode(info);
    // Larger information headers pass; anything but 8 or 24 bits per pixel, or any compression, is
    // refused.
    if (h.info.size < BitmapInfoHeader::kSize || (h.info.bitCount != 24 && h.info.bitCount != 8) ||
        h.info.compression != 0)
        throw ImageError(ImageError::Unsupported);
    if (h.info.bitCount == 8) {
        if (h.info.clrUsed > 256)
            throw ImageError(ImageError::BadColourCount, static_cast<int32_t>(h.info.clrUsed));
        // The palette follows the header at its declared size, so extra fields of a larger header
        // are skipped. With a 124-byte header it starts at start + 138.
        skipTo(in, uint64_t{h.start} + kFileHeaderSize + h.info.size);
        // Each entry is 4 bytes, and a count of 0 means 256 entries, which is 1024 bytes.
        h.palette.resize(4 * (h.info.clrUsed == 0 ? 256 : h.info.clrUsed));
        readOrImageError(in, h.palette.data(), static_cast<uint32_t>(h.palette.size()));
    }
    return h;
}

void ImageLoaderBMP::load(Image& image)
{
    const Headers h = readHeaders();
    checkDeclaredSize(h.info.width, h.info.height);
    DataReadStream& in = stream();
    skipTo(in, uint64_t{h.start} + h.pixelOffset);
    // Refuse a file too short for its pixels before allocating them.
    const uint32_t stride = Image::strideFor(h.info.width, h.info.bitCount);
    // A negative height marks top-down rows; its magnitude is the row count, so -600 gives 600
    // rows.
    const uint64_t rows = h.info.height < 0 ? -static_cast<int64_t>(h.info.height) : h.info.height;
    // For example, a stride of 300 and 600 rows need 180000 bytes left after the pixel offset. A
    // width below 1 or a zero stride skips this check.
    if (h.info.width >= 1 && stride != 0 && rows * stride > in.size() - in.tell())
        throw ImageError(ImageError::BadData);
    image.create(&h.info, h.palette.empty() ? nullptr : h.palette.data());
    readPixels(image, h);
}

void ImageLoaderBMP::readPixels(Image& image, const Headers& headers)
{
    DataReadStream& in = stream();
    const int32_t rows = image.height();
    if (headers.info.height < 0) {
        readOrImageError(in, image.bits(), static_cast<uint32_t>(rows) * image.stride());
        return;
    }
    // Bottom-up rows: the file's first row goes to image row rows - 1.
    for (int32_t y = rows - 1; y >= 0; --y)
        readOrImageError(in, image.row(y), image.stride());
}

} // namespace tovi
