// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/ArchiveMedia.h"

#include "support/Error.h"

namespace tovi::shell {

bool ArchiveMedia::texture(uint32_t index, Device& device, std::unique_ptr<Texture>& slot) const
{
    if (index >= count())
        throw AirError(AirError::BadIndex);
    const AirRecord& entry = record(index);
    if (entry.type != kPictureEntry)
        throw AirError(AirError::WrongType);
    // Picture entries are never compressed.
    if (entry.packedSize != 0)
        throw AirError(AirError::Damaged);
    const std::vector<uint8_t> data = readStored(entry);
    slot.reset();
    // The subtype is not consulted: the decoder tells PNG from JPEG itself.
    return device.createTextureFromMemory(data.data(), entry.size, slot);
}

bool ArchiveMedia::segment(uint32_t index, SegmentLoader& loader, std::unique_ptr<Segment>& segment,
                           std::vector<uint8_t>& buffer) const
{
    if (index >= count())
        throw AirError(AirError::BadIndex);
    if (record(index).type != kSoundEntry)
        throw AirError(AirError::WrongType);
    buffer = read(index, true);
    segment.reset();
    return loader.loadSegment(buffer.data(), buffer.size(), segment);
}

} // namespace tovi::shell
