// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Uncompressed 8-bit (palette) and 24-bit BMP files. Information headers of 40
// bytes or more are accepted, and the pixels are read from the offset the file
// header gives, as today's tools write them with larger headers or gaps.
#include "support/ImageLoader.h"

namespace tovi {

struct BitmapInfoHeader;

class ImageLoaderBMP : public ImageLoader {
public:
    using ImageLoader::ImageLoader;

    void load(Image& image) override;

private:
    struct Headers;
    Headers readHeaders();
    void readPixels(Image& image, const Headers& headers);
};

} // namespace tovi
