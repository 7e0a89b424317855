// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/ImageLoaderPNG.h"

#include <cstring>
#include <vector>

#include "support/DataStream.h"
#include "support/Error.h"
#include "support/Image.h"
#include "support/PngCodec.h"

namespace tovi {
namespace {

// Only the first four signature bytes are compared here; libpng is then told they are already
// consumed.
constexpr uint8_t kSignature[4] = {0x89, 0x50, 0x4E, 0x47};

// The palette points into libpng's info data, so it is valid only while the read struct lives.
struct PngHeader {
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    int depth = 0;
    int colorType = 0;
    png_colorp palette = nullptr;
    int paletteSize = 0;
};

// Checks the signature's first bytes and reads every chunk before the pixels.
PngHeader readHeader(DataReadStream& in, PngIo& io, PngReadStruct& s)
{
    uint8_t signature[4];
    if (in.read(signature, 4) != 4 || std::memcmp(signature, kSignature, 4) != 0)
        throw ImageError(ImageError::BadData);
    png_set_sig_bytes(s.png, 4);
    PngHeader h;
    // guardedPng runs the calls under libpng's error jump and returns false when libpng reported
    // an error.
    const bool ok = guardedPng(s.png, [&] {
        png_read_info(s.png, s.info);
        h.width = png_get_image_width(s.png, s.info);
        h.height = png_get_image_height(s.png, s.info);
        h.depth = png_get_bit_depth(s.png, s.info);
        h.colorType = png_get_color_type(s.png, s.info);
        if (h.colorType == PNG_COLOR_TYPE_PALETTE)
            png_get_PLTE(s.png, s.info, &h.palette, &h.paletteSize);
    });
    // A stream exception or a short read recorded in io takes precedence over DecodeFailed.
    if (!ok)
        throwPngFailure(io, ImageError::DecodeFailed);
    // Only 8-bit depth with RGB or palette colour passes, so grey and alpha pictures are refused
    // here.
    if (h.depth != 8 || (h.colorType != PNG_COLOR_TYPE_RGB && h.colorType != PNG_COLOR_TYPE_PALETTE))
        throw ImageError(ImageError::Unsupported);
    return h;
}

BitmapInfoHeader bitmapHeaderOf(const PngHeader& h)
{
    BitmapInfoHeader b;
    b.width = static_cast<int32_t>(h.width);
    b.height = static_cast<int32_t>(h.height);
    // The PNG is described as a BMP-style header, so Image::create builds it the same way as a
    // BMP.
    b.bitCount = h.colorType == PNG_COLOR_TYPE_RGB ? 24 : 8;
    if (b.bitCount == 8)
        b.clrUsed = static_cast<uint32_t>(h.paletteSize);
    return b;
}

std::vector<uint8_t> bitmapPaletteOf(const PngHeader& h)
{
    // The fourth byte of each entry stays zero. An RGB picture has paletteSize 0, which gives an
    // empty vector and a null palette at create.
    std::vector<uint8_t> entries(4 * static_cast<size_t>(h.paletteSize));
    for (int i = 0; i < h.paletteSize; ++i) {
        entries[4 * i] = h.palette[i].blue;
        entries[4 * i + 1] = h.palette[i].green;
        entries[4 * i + 2] = h.palette[i].red;
    }
    return entries;
}

bool mentions(const std::string& text, const char* word)
{
    return text.find(word) != std::string::npos;
}

// libpng's words as damage. Of its warnings only those about the pixels'
// data or a checksum count: others (an odd colour profile, a long text chunk)
// leave the picture intact.
ImageWarning damageOf(const PngIo& io)
{
    if (io.shortRead)
        return {ImageDamage::Truncated, "Premature end of PNG file"};
    // A checksum mention in either the error or the first warning wins over every other
    // classification except a short read.
    for (const std::string& text : {io.error, io.firstWarning}) {
        if (mentions(text, "CRC"))
            return {ImageDamage::BadChecksum, text};
    }
    if (!io.error.empty())
        return {ImageDamage::Corrupt, io.error};
    // Warnings about anything else, such as a colour profile, leave the picture counted as
    // undamaged.
    if (mentions(io.firstWarning, "image data") || mentions(io.firstWarning, "compressed data"))
        return {ImageDamage::Corrupt, io.firstWarning};
    return {};
}

} // namespace

void ImageLoaderPNG::load(Image& image)
{
    DataReadStream& in = stream();
    PngIo io;
    io.in = &in;
    try {
        read(io, image);
    } catch (...) {
        // Even a failed load records what libpng said before the exception goes on, so warning()
        // can explain the failure.
        const ImageWarning damage = damageOf(io);
        noteWarning(damage.damage, damage.text);
        throw;
    }
    const ImageWarning damage = damageOf(io);
    noteWarning(damage.damage, damage.text);
}

void ImageLoaderPNG::read(PngIo& io, Image& image)
{
    DataReadStream& in = *io.in;
    PngReadStruct s(io);
    const PngHeader h = readHeader(in, io, s);
    // Checked before create, so an absurd declared size allocates nothing.
    checkDeclaredSize(h.width, h.height);
    const BitmapInfoHeader b = bitmapHeaderOf(h);
    const std::vector<uint8_t> palette = bitmapPaletteOf(h);
    image.create(&b, palette.empty() ? nullptr : palette.data());

    // Row pointers follow the image's own row order, and libpng fills them in file order, top row
    // first.
    std::vector<png_bytep> rows(static_cast<size_t>(image.height()));
    for (int32_t y = 0; y < image.height(); ++y)
        rows[y] = image.row(y);
    const bool ok = guardedPng(s.png, [&] {
        // The transforms must be set and applied by png_read_update_info before reading. BGR
        // output matches the image's byte order, and interlace handling lets png_read_image run
        // every pass. png_read_end reads the chunks after the pixels, so checksum errors there are
        // also seen.
        png_set_bgr(s.png);
        png_set_interlace_handling(s.png);
        png_read_update_info(s.png, s.info);
        png_read_image(s.png, rows.data());
        png_read_end(s.png, nullptr);
    });
    if (!ok)
        throwPngFailure(io, ImageError::DecodeFailed);
}

} // namespace tovi
