// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/StoredPicture.h"

#include <memory>

#include "support/Error.h"
#include "support/Image.h"
#include "support/ImageHeader.h"
#include "support/ImageLoaderJPEG.h"
#include "support/ImageLoaderPNG.h"
#include "support/MemStream.h"

namespace tovi {

StoredPictureCheck checkStoredPicture(const std::vector<uint8_t>& bytes)
{
    StoredPictureCheck check;
    // Only the signature decides. Any other format is refused with the BadData message, no decoder
    // is tried and decoded stays false.
    const ImageFormat format = probeImage(bytes.data(), bytes.size()).format;
    if (format != ImageFormat::Png && format != ImageFormat::Jpeg) {
        check.error = ImageError(ImageError::BadData).message();
        return check;
    }
    // MemReadStream takes a 32-bit length.
    MemReadStream in(bytes.data(), static_cast<uint32_t>(bytes.size()));
    std::unique_ptr<ImageLoader> loader;
    if (format == ImageFormat::Png)
        loader = std::make_unique<ImageLoaderPNG>(in);
    else
        loader = std::make_unique<ImageLoaderJPEG>(in);
    Image image;
    // Only tovi::Error is caught; its message is kept and decoded stays false.
    try {
        loader->load(image);
        check.decoded = true;
    } catch (const Error& e) {
        check.error = e.message();
    }
    // The warning is read after an error too, so damage noticed before a failure still reaches the
    // caller and clean().
    check.warning = loader->warning();
    return check;
}

} // namespace tovi
