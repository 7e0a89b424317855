// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// An archive whose picture and sound entries become textures and sound
// segments directly, without temporary files.
#include <cstdint>
#include <memory>
#include <vector>

#include "shell/Device.h"
#include "shell/Sound.h"
#include "support/Air.h"

namespace tovi::shell {

class ArchiveMedia : public Air {
public:
    using Air::Air;

    // Makes a texture from picture entry `index` (PNG or JPEG, stored
    // unpacked). Archive problems throw AirError (4: bad index, 3: not a
    // picture, 2: packed or damaged) and leave `slot` untouched; otherwise
    // the slot is emptied and receives the new texture, and the device's
    // result is returned (negative: the slot stays empty).
    bool texture(uint32_t index, Device& device, std::unique_ptr<Texture>& slot) const;

    // Makes a sound segment from sound entry `index` (decompressed when
    // packed). The entry's bytes replace `buffer` as soon as they are read;
    // the segment slot is emptied before the loader is asked, and the
    // loader's result is returned.
    bool segment(uint32_t index, SegmentLoader& loader, std::unique_ptr<Segment>& segment,
                 std::vector<uint8_t>& buffer) const;
};

} // namespace tovi::shell
