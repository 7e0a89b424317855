// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Writes a 24-bit picture as an RGB PNG and an 8-bit one as a palette PNG.
#include "support/ImageSaver.h"

namespace tovi {

class ImageSaverPNG : public ImageSaver {
public:
    using ImageSaver::ImageSaver;

    void save(const Image& image) override;
};

} // namespace tovi
