// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// JPEG files of three colour components, decoded with libjpeg. A file that
// ends early is completed with an end marker, so a cut-off picture still loads.
#include "support/ImageLoader.h"

namespace tovi {

class ImageLoaderJPEG : public ImageLoader {
public:
    using ImageLoader::ImageLoader;

    void load(Image& image) override;
};

} // namespace tovi
