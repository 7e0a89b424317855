// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/Air.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <zlib.h>

#include "support/DataStream.h"
#include "support/Error.h"

namespace tovi {
namespace {

// Deflate cannot expand data by more than about 1032 : 1; a record claiming more
// is damaged, and its size must not reach the allocator.
constexpr uint64_t kMaxInflateRatio = 1032;

bool recordValid(const AirRecord& r, uint32_t firstOffset)
{
    // The first record's offset marks the end of the directory, so no entry's data may start
    // before it.
    if (r.size < 1 || r.offset < firstOffset)
        return false;
    switch (r.type) {
    case kDataEntry:
        // A packed size of 0 means the entry is stored unpacked; a nonzero packed size must be a
        // whole number of 4-byte words.
        return r.subtype == 0 && r.packedSize % 4 == 0;
    case kPictureEntry:
        return r.subtype <= 1 && r.packedSize == 0;
    case kSoundEntry:
        return (r.subtype == 0 && r.packedSize == 0) || (r.subtype == 1 && r.packedSize % 4 == 0);
    default:
        return false;
    }
}

// Reads exactly count bytes; a short read means a damaged archive.
void readArchiveBytes(DataReadStream& stream, void* buffer, uint32_t count)
{
    try {
        readExact(stream, buffer, count);
    } catch (const StreamError& e) {
        // Only a short read becomes Damaged; any other stream error passes through unchanged.
        if (e.code() != StreamError::ShortInput)
            throw;
        throw AirError(AirError::Damaged);
    }
}

AirRecord readRecord(DataReadStream& stream)
{
    uint8_t bytes[kAirRecordSize];
    readArchiveBytes(stream, bytes, sizeof bytes);
    return decodeRecord(bytes);
}

} // namespace

Air::Air() = default;

Air::Air(DataReadStream& stream, uint32_t key) : key_(key), stream_(&stream)
{
    load(stream);
}

Air::Air(std::unique_ptr<DataReadStream> stream, uint32_t key)
    : key_(key), stream_(stream.get()), owned_(std::move(stream))
{
    load(*stream_);
}

Air::~Air() = default;

void Air::open(DataReadStream& stream, uint32_t key)
{
    Air opened(stream, key);
    swap(opened);
}

void Air::open(std::unique_ptr<DataReadStream> stream, uint32_t key)
{
    Air opened(std::move(stream), key);
    swap(opened);
}

void Air::swap(Air& other) noexcept
{
    directory_.swap(other.directory_);
    std::swap(key_, other.key_);
    std::swap(stream_, other.stream_);
    // stream_ and owned_ are exchanged together, so stream_ keeps pointing at the stream owned_
    // holds, and the temporary in open releases the old one.
    owned_.swap(other.owned_);
}

void Air::load(DataReadStream& stream)
{
    uint8_t header[kAirHeaderSize];
    readArchiveBytes(stream, header, 4);
    uint32_t signature;
    std::memcpy(&signature, header, 4);
    // A stream shorter than 4 bytes is Damaged, not NotAir.
    if (signature != kAirSignature)
        throw AirError(AirError::NotAir);
    readArchiveBytes(stream, header + 4, 4);
    if (header[4] != kAirVersion)
        throw AirError(AirError::UnsupportedVersion);

    const AirRecord first = readRecord(stream);
    const uint32_t o0 = first.offset;
    // The first offset equals kAirHeaderSize plus n records. For example, kAirHeaderSize + 3 *
    // kAirRecordSize gives n = 3, and anything short of one whole record is Damaged.
    if (o0 < kAirHeaderSize + kAirRecordSize || (o0 - kAirHeaderSize) % kAirRecordSize != 0)
        throw AirError(AirError::Damaged);
    const uint32_t n = (o0 - kAirHeaderSize) / kAirRecordSize;
    // A directory larger than what is left of the stream is damaged; refuse it
    // before sizing anything after it.
    const uint64_t rest = uint64_t{n - 1} * kAirRecordSize;
    // n - 1 records remain because the first is already read. 64-bit arithmetic keeps n *
    // kAirRecordSize from wrapping, and the min keeps a position past the end from underflowing.
    if (rest > uint64_t{stream.size()} - std::min(stream.tell(), stream.size()))
        throw AirError(AirError::Damaged);

    directory_.reserve(n);
    for (uint32_t i = 0; i < n; ++i) {
        // The first record is reused rather than read twice, and it is validated like the others.
        const AirRecord r = i == 0 ? first : readRecord(stream);
        if (!recordValid(r, o0))
            throw AirError(AirError::Damaged);
        directory_.push_back(r);
    }
}

const AirRecord& Air::checkedRecord(uint32_t index) const
{
    // Also throws for a default-constructed archive, whose directory is empty.
    if (index >= count())
        throw AirError(AirError::BadIndex);
    return directory_[index];
}

uint32_t Air::subtype(uint32_t index) const
{
    return checkedRecord(index).subtype;
}

uint32_t Air::size(uint32_t index) const
{
    return checkedRecord(index).size;
}

std::vector<uint8_t> Air::readStored(const AirRecord& record) const
{
    if (stream_ == nullptr)
        throw AirError(AirError::BadIndex);
    // A size within 3 of 2^32 would round up to 0 stored bytes.
    if (record.packedSize == 0 && record.size > UINT32_MAX - 3)
        throw AirError(AirError::Damaged);
    const uint32_t length = storedLength(record);
    // Checked before allocating: 64-bit addition keeps a huge offset from wrapping past the
    // stream's end.
    if (uint64_t{record.offset} + length > stream_->size())
        throw AirError(AirError::Damaged);
    std::vector<uint8_t> stored(length);
    stream_->seek(static_cast<int32_t>(record.offset), kSeekBegin);
    readArchiveBytes(*stream_, stored.data(), length);
    const uint32_t k = unscrambleWords(stored.data(), length, startKey(record.scramble, key_));
    // The value unscrambleWords returns after the last word must yield the record's check byte; a
    // mismatch is Damaged.
    if (checkByteOf(k) != record.check)
        throw AirError(AirError::Damaged);
    return stored;
}

std::vector<uint8_t> Air::read(uint32_t index, bool anyType) const
{
    const AirRecord& record = checkedRecord(index);
    if (record.type != kDataEntry && !anyType)
        throw AirError(AirError::WrongType);
    // Checked before anything is allocated: a packed size of 100 allows at most 103200 content
    // bytes.
    if (record.packedSize != 0 && uint64_t{record.size} > uint64_t{record.packedSize} * kMaxInflateRatio)
        throw AirError(AirError::Damaged);

    std::vector<uint8_t> stored = readStored(record);
    if (record.packedSize == 0) {
        // Stored bytes are rounded up to a 4-byte word, so a size of 10 is read as 12 bytes and
        // trimmed here.
        stored.resize(record.size);
        return stored;
    }
    // Bytes past what zlib reports are not content; they stay zero.
    std::vector<uint8_t> content(record.size);
    uLongf length = record.size;
    // Any zlib failure is Damaged, including content that would not fit in size bytes.
    if (::uncompress(content.data(), &length, stored.data(), record.packedSize) != Z_OK)
        throw AirError(AirError::Damaged);
    return content;
}

} // namespace tovi
