/*
 * Turns a picture entry into a device texture and a sound entry into a loaded segment; both throw
 * AirError for an index past count() or an entry of the wrong type.
 */
#include "shell/AirX.h"

#include "support/Error.h"

namespace tovi::dx {

Result AirX::texture(uint32_t index, Device& device, std::unique_ptr<Texture>& slot) const
{
    if (index >= count())
        throw AirError(4);
    const AirRecord& entry = record(index);
    if (entry.type != kPictureEntry)
        throw AirError(3);
    // Picture entries are never compressed.
    if (entry.packedSize != 0)
        throw AirError(2);
    const std::vector<uint8_t> data = readStored(entry);
    // The old texture is released before the new one is created.
    slot.reset();
    // The subtype is not consulted: the decoder tells PNG from JPEG itself.
    return device.createTextureFromMemory(data.data(), entry.size, slot);
}

Result AirX::segment(uint32_t index, SegmentLoader& loader, std::unique_ptr<Segment>& segment,
                     std::vector<uint8_t>& buffer) const
{
    if (index >= count())
        throw AirError(4);
    if (record(index).type != kSoundEntry)
        throw AirError(3);
    // Read into the caller's buffer, which the caller keeps after this returns.
    buffer = read(index, true);
    segment.reset();
    return loader.loadSegment(buffer.data(), buffer.size(), segment);
}

} // namespace tovi::dx
