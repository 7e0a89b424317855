// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Picture files made in memory for tests, fuzz seeds and benchmarks: BMP files
// of any header layout, PNG files of any colour type and depth, JPEG files.
#include <cstdint>
#include <string>
#include <vector>

#include "support/Image.h"

namespace fixtures {

using Bytes = std::vector<uint8_t>;

// The colour (blue, green, red) of pixel x, y of the standard test pattern;
// seed varies it from picture to picture.
struct Bgr {
    uint8_t b, g, r;
    bool operator==(const Bgr&) const = default;
};
Bgr patternPixel(int x, int y, int seed);

// A 24-bit picture filled with the pattern.
tovi::Image patternImage(int width, int height, int seed = 0);

struct BmpLayout {
    bool topDown = false;
    uint32_t infoSize = 40; // 108 and 124 as newer tools write
    uint32_t gap = 0;       // bytes between the headers (and palette) and the pixels
    int bitsPerPixel = 24;  // 8 writes a 256-grey palette with index = x + y
    uint32_t compression = 0;
};
Bytes makeBmp(int width, int height, const BmpLayout& layout = {}, int seed = 0);

struct PngLayout {
    int colorType = 2; // libpng's PNG_COLOR_TYPE_*: 0 grey, 2 RGB, 3 palette, 4 grey and alpha, 6 RGBA
    int bitDepth = 8;
    bool interlaced = false;
    int paletteSize = 16; // palette pictures: index = (x + y) % paletteSize
};
Bytes makePng(int width, int height, const PngLayout& layout = {}, int seed = 0);

struct JpegLayout {
    int components = 3; // 1 grey, 3 colour, 4 CMYK
    bool progressive = false;
    int quality = 90;
};
Bytes makeJpeg(int width, int height, const JpegLayout& layout = {}, int seed = 0);

// A GIF file of this screen size.
Bytes makeGif(int width, int height);
// A JPEG file that declares another size than its data holds.
Bytes withJpegSize(Bytes jpeg, int width, int height);
// A PNG file with a text chunk of this many bytes after its header.
Bytes withMetadata(const Bytes& png, size_t bytes);
// A PNG file with one byte of its pixel data flipped, so that the chunk's CRC
// no longer matches.
Bytes withFlippedPixelByte(Bytes png);

Bytes readFile(const std::string& path);
void writeFile(const std::string& path, const Bytes& bytes);

// What ImageMagick's identify says of a file in the given -format, or "" when
// it cannot read it: a second opinion on what our own code wrote.
std::string identify(const std::string& path, const std::string& format);

} // namespace fixtures
