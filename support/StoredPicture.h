// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Whether a picture held in memory, as an archive stores it (PNG or JPEG,
// told apart by signature), decodes to its end without the decoder having to
// guess: the check a package's pictures pass before anyone relies on them.
#include <cstdint>
#include <string>
#include <vector>

#include "support/ImageLoader.h"

namespace tovi {

struct StoredPictureCheck {
    bool decoded = false;
    std::string error;    // the decoder's error message when not decoded
    ImageWarning warning; // what the decoder noticed, also before an error

    bool clean() const { return decoded && warning.damage == ImageDamage::None; }
};

StoredPictureCheck checkStoredPicture(const std::vector<uint8_t>& bytes);

} // namespace tovi
