/*
 * Reads a picture's format and size from its first bytes without decoding it. PNG is tried first,
 * and its signature must be followed by an IHDR chunk. JPEG marker segments are then walked from
 * the start-of-image marker to the first start-of-frame. A mismatch or a header running past size
 * gives nullopt.
 */
#include "shell/ImageHeader.h"

#include <algorithm>

namespace tovi::dx {

namespace {

uint32_t bigEndian32(const uint8_t* p)
{
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}
int bigEndian16(const uint8_t* p)
{
    return p[0] << 8 | p[1];
}

std::optional<ImageHeader> pngHeader(const uint8_t* b, size_t size)
{
    static const uint8_t signature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    // 24 bytes reach through the IHDR type (bytes 12 to 15) and the big-endian width and height
    // (16 to 23).
    if (size < 24 || std::equal(signature, signature + 8, b) == false)
        return std::nullopt;
    if (b[12] != 'I' || b[13] != 'H' || b[14] != 'D' || b[15] != 'R')
        return std::nullopt;
    const uint32_t w = bigEndian32(b + 16), h = bigEndian32(b + 20);
    if (w > 0x7FFFFFFF || h > 0x7FFFFFFF)
        return std::nullopt;
    return ImageHeader{ImageFormat::Png, static_cast<int>(w), static_cast<int>(h)};
}

bool isStartOfFrame(uint8_t marker)
{
    // These are the start-of-frame markers C0 to CF, minus C4 (Huffman tables), C8 (reserved) and
    // CC (arithmetic conditioning).
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Walks the marker segments up to the first start-of-frame.
std::optional<ImageHeader> jpegHeader(const uint8_t* b, size_t size)
{
    if (size < 4 || b[0] != 0xFF || b[1] != 0xD8)
        return std::nullopt;
    size_t i = 2;
    while (i + 4 <= size) {
        if (b[i] != 0xFF)
            return std::nullopt;
        const uint8_t marker = b[i + 1];
        if (marker == 0xFF) {
            ++i;
            continue;
        }
        // SOI, RST0 to RST7 and TEM stand alone, with no length field.
        if (marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) {
            i += 2;
            continue;
        }
        const int length = bigEndian16(b + i + 2);
        if (length < 2)
            return std::nullopt;
        if (isStartOfFrame(marker)) {
            if (i + 9 > size)
                return std::nullopt;
            // After the length come the precision, the height at offset 5 and the width at offset
            // 7, so 9 bytes from the marker must be present.
            return ImageHeader{ImageFormat::Jpeg, bigEndian16(b + i + 7), bigEndian16(b + i + 5)};
        }
        i += 2 + static_cast<size_t>(length);
    }
    return std::nullopt;
}

} // namespace

std::optional<ImageHeader> readImageHeader(const uint8_t* bytes, size_t size)
{
    if (bytes == nullptr)
        return std::nullopt;
    if (auto png = pngHeader(bytes, size))
        return png;
    return jpegHeader(bytes, size);
}

} // namespace tovi::dx
