// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// 8-bit RGB and palette PNG files, decoded with libpng; grey, alpha and other
// depths are refused.
#include "support/ImageLoader.h"

namespace tovi {

struct PngIo;

class ImageLoaderPNG : public ImageLoader {
public:
    using ImageLoader::ImageLoader;

    void load(Image& image) override;

private:
    void read(PngIo& io, Image& image);
};

} // namespace tovi
