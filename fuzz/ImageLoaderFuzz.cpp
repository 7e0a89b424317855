// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Decodes arbitrary bytes with one loader (KERBLOOM_LOADER) and saves what
// decodes as PNG. The loader is limited as the maker limits it, to the one
// picture size a package holds.
#include <cstddef>
#include <cstdint>

#include "maker/PictureData.h"
#include "support/Error.h"
#include "support/Image.h"
#include "support/ImageLoaderBMP.h"
#include "support/ImageLoaderJPEG.h"
#include "support/ImageLoaderPNG.h"
#include "support/ImageSaverPNG.h"
#include "support/MemStream.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    try {
        tovi::MemReadStream in(data, static_cast<uint32_t>(size));
        tovi::Image image;
        tovi::KERBLOOM_LOADER loader(in);
        loader.limitSize(maker::PictureData::kWidth, maker::PictureData::kHeight);
        loader.load(image);
        tovi::MemWriteStream out(8192);
        tovi::ImageSaverPNG(out).save(image);
    } catch (const tovi::Error&) {
    }
    return 0;
}
