// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/ImageHeader.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <iterator>
#include <utility>

namespace tovi {

namespace {

uint32_t bigEndian32(const uint8_t* p)
{
    // Every byte is widened before shifting, so a top byte of 0x80 or more does not overflow an
    // int.
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}
int bigEndian16(const uint8_t* p)
{
    return p[0] << 8 | p[1];
}
int32_t littleEndian32(const uint8_t* p)
{
    return static_cast<int32_t>(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24);
}
int littleEndian16(const uint8_t* p)
{
    return p[0] | p[1] << 8;
}

// The length test comes first, so memcmp never reads past size bytes.
bool startsWith(const uint8_t* b, size_t size, const char* signature, size_t length, size_t at = 0)
{
    return size >= at + length && std::memcmp(b + at, signature, length) == 0;
}

ImageHeader sized(ImageFormat format, int width, int height, ImageColor color, int bits)
{
    return {format, width, height, bits, color, true};
}

ImageHeader pngHeader(const uint8_t* b, size_t size)
{
    constexpr size_t kIhdrEnd = 26;
    // After the 8-byte signature come the first chunk's 4-byte length and its type, so IHDR's type
    // sits at 12 and its data runs from 16 to 26: width, height, bit depth at 24 and colour type
    // at 25.
    if (size < kIhdrEnd || !startsWith(b, size, "IHDR", 4, 12))
        return {ImageFormat::Png};
    const uint32_t w = bigEndian32(b + 16), h = bigEndian32(b + 20);
    // Sizes that do not fit in an int leave the header incomplete.
    if (w > 0x7FFFFFFF || h > 0x7FFFFFFF)
        return {ImageFormat::Png};
    const int depth = b[24];
    // Indexed by PNG colour type; types 1 and 5 are not defined and give Unknown with no channels.
    const std::pair<ImageColor, int> kinds[] = {
        {ImageColor::Grey, 1},      {ImageColor::Unknown, 0}, {ImageColor::Rgb, 3}, {ImageColor::Palette, 1},
        {ImageColor::GreyAlpha, 2}, {ImageColor::Unknown, 0}, {ImageColor::Rgba, 4}};
    const auto [color, channels] = b[25] < std::size(kinds) ? kinds[b[25]] : std::pair{ImageColor::Unknown, 0};
    // Bits per pixel are channels times bit depth: colour type 2 at depth 8 gives 24, and at depth
    // 16 gives 48.
    return sized(ImageFormat::Png, static_cast<int>(w), static_cast<int>(h), color, channels * depth);
}

bool isStartOfFrame(uint8_t marker)
{
    // C4, C8 and CC lie inside the start-of-frame range but are other markers.
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

ImageColor jpegColor(int components)
{
    switch (components) {
    case 1:
        return ImageColor::Grey;
    case 3:
        return ImageColor::Rgb;
    case 4:
        return ImageColor::Cmyk;
    default:
        return ImageColor::Unknown;
    }
}

// Walks the marker segments up to the first start-of-frame.
ImageHeader jpegHeader(const uint8_t* b, size_t size)
{
    // Starts after the two-byte start-of-image marker.
    size_t i = 2;
    while (i + 4 <= size) {
        if (b[i] != 0xFF)
            break;
        const uint8_t marker = b[i + 1];
        // 0xFF may repeat as fill before a marker; each extra one is skipped.
        if (marker == 0xFF) {
            ++i;
            continue;
        }
        // These markers stand alone, with no length field after them.
        if (marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) {
            i += 2;
            continue;
        }
        // The length counts its own two bytes but not the marker, hence the step of 2 + length
        // below.
        const int length = bigEndian16(b + i + 2);
        if (length < 2)
            break;
        if (isStartOfFrame(marker)) {
            if (i + 10 > size)
                break;
            // Frame layout from the marker: length at i+2, precision at i+4, height at i+5, width
            // at i+7, components at i+9; e.g. precision 8 with 3 components gives Rgb at 24 bits.
            const int components = b[i + 9];
            return sized(ImageFormat::Jpeg, bigEndian16(b + i + 7), bigEndian16(b + i + 5), jpegColor(components),
                         b[i + 4] * components);
        }
        i += 2 + static_cast<size_t>(length);
    }
    return {ImageFormat::Jpeg};
}

ImageHeader bmpHeader(const uint8_t* b, size_t size)
{
    constexpr size_t kInfoEnd = 14 + 40;
    if (size < kInfoEnd || littleEndian32(b + 14) < 40)
        return {ImageFormat::Bmp};
    const int32_t width = littleEndian32(b + 18), height = littleEndian32(b + 22);
    // INT32_MIN cannot be negated in an int32_t, so such a header stays incomplete.
    if (width == INT32_MIN || height == INT32_MIN)
        return {ImageFormat::Bmp};
    const int bits = littleEndian16(b + 28);
    // 16 and 24 bits are reported as Rgb, and 8 or fewer as Palette.
    const ImageColor color = bits == 32 ? ImageColor::Rgba : bits > 8 ? ImageColor::Rgb : ImageColor::Palette;
    // A negative height only marks top-down rows, so its magnitude is the height reported.
    return sized(ImageFormat::Bmp, width, height < 0 ? -height : height, color, bits);
}

ImageHeader gifHeader(const uint8_t* b, size_t size)
{
    if (size < 10)
        return {ImageFormat::Gif};
    // The logical screen size follows the 6-byte signature; depth is always given as 8.
    return sized(ImageFormat::Gif, littleEndian16(b + 6), littleEndian16(b + 8), ImageColor::Palette, 8);
}

} // namespace

ImageHeader probeImage(const uint8_t* b, size_t size)
{
    if (b == nullptr)
        return {};
    if (startsWith(b, size, "\x89PNG\r\n\x1A\n", 8))
        return pngHeader(b, size);
    if (startsWith(b, size, "\xFF\xD8", 2))
        return jpegHeader(b, size);
    if (startsWith(b, size, "BM", 2))
        return bmpHeader(b, size);
    if (startsWith(b, size, "GIF87a", 6) || startsWith(b, size, "GIF89a", 6))
        return gifHeader(b, size);
    // TIFF and WebP are only recognised, so their headers stay incomplete.
    if (startsWith(b, size, "II*\0", 4) || startsWith(b, size, "MM\0*", 4))
        return {ImageFormat::Tiff};
    if (startsWith(b, size, "RIFF", 4) && startsWith(b, size, "WEBP", 4, 8))
        return {ImageFormat::WebP};
    return {};
}

std::optional<ImageHeader> readImageHeader(const uint8_t* bytes, size_t size)
{
    const ImageHeader header = probeImage(bytes, size);
    // A complete BMP or GIF header still gives nullopt.
    if ((header.format != ImageFormat::Png && header.format != ImageFormat::Jpeg) || !header.complete)
        return std::nullopt;
    return header;
}

} // namespace tovi
