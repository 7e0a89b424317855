// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a picture file's header says (format, size, depth and colour) read
// without decoding anything, so that a picture can be refused with its reason
// before a decoder sees it, and oversized pictures never reach one.
#include <cstddef>
#include <cstdint>
#include <optional>

#include "support/ImageFormat.h"

namespace tovi {

// How the pixels are stored.
enum class ImageColor { Unknown, Rgb, Rgba, Grey, GreyAlpha, Palette, Cmyk };

struct ImageHeader {
    ImageFormat format = ImageFormat::Unknown;
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0; // all channels together: 24 for 8-bit RGB, 48 for 16-bit RGB
    ImageColor color = ImageColor::Unknown;
    bool complete = false; // size, depth and colour were read
};

// Pictures larger than this on either side are refused.
inline constexpr int kMaxImageSide = 4096;

// The format by signature and as much of the header as the bytes hold.
ImageHeader probeImage(const uint8_t* bytes, size_t size);

// A PNG or JPEG header read to the end; nullopt for other formats and for
// headers cut short (the game's pictures).
std::optional<ImageHeader> readImageHeader(const uint8_t* bytes, size_t size);

} // namespace tovi
