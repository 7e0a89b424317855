// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Makes any picture an author holds into one a package takes: a 4:3 frame cut
// from it, scaled down smoothly to 640 x 480, transparency laid onto a colour,
// and written as a 24-bit PNG or a JPEG. The source file is only read.
//
// Decoding goes through Qt's image readers, so GIF, TIFF and WebP sources
// work as well as BMP, PNG and JPEG; the fit dialog and the fit command share
// these steps and give the same pixels.
#include <cstdint>
#include <string>
#include <vector>

#include <QColor>
#include <QImage>
#include <QRect>

namespace maker {

class PictureFit {
public:
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 480;
    static constexpr int kDefaultJpegQuality = 90;

    enum class Encoding { Png, Jpeg };

    // The picture, turned upright as its camera recorded; PictureLoadError
    // with the reader's reason when it cannot be read.
    static QImage load(const std::string& path);

    // The largest 4:3 frame in the middle of a picture of this size.
    static QRect centredFrame(const QSize& source);
    // Whether frame lies inside the picture and is 4:3 within a pixel's
    // rounding on each side.
    static bool isFrame(const QRect& frame, const QSize& source);

    // The frame of source as a 640 x 480 picture without transparency.
    static QImage fit(const QImage& source, const QRect& frame, const QColor& background);

    // A fitted picture as the bytes of a file: an RGB PNG, or a JPEG of the
    // given quality (1 ... 100).
    static std::vector<uint8_t> encode(const QImage& fitted, Encoding encoding, int jpegQuality = kDefaultJpegQuality);
    // JPEG for a name ending in .jpg or .jpeg (either case), PNG otherwise.
    static Encoding encodingFor(const std::string& path);
};

} // namespace maker
