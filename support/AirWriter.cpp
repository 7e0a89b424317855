// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/AirWriter.h"

#include <cstring>
#include <zlib.h>

#include "support/DataStream.h"
#include "support/Error.h"
#include "support/Random.h"

namespace tovi {
namespace {

// The record is reset so that check and packedSize start at 0. Only the low byte of random.next()
// becomes the scramble seed. The offset is the stream position before any entry bytes are written,
// so this must run before anything is written for the entry.
void beginRecord(AirRecord& record, DataWriteStream& stream, uint8_t type, uint8_t subtype, uint32_t length,
                 Random& random)
{
    record = AirRecord{};
    record.type = type;
    record.subtype = subtype;
    record.scramble = static_cast<uint8_t>(random.next());
    record.offset = stream.tell();
    record.size = length;
}

// Content padded with zeros to whole words.
std::vector<uint8_t> paddedCopy(const uint8_t* bytes, uint32_t length)
{
    // The zero fill means a partial last word is scrambled together with zeros. For example, 5
    // bytes of content become 8 stored bytes.
    std::vector<uint8_t> words(roundUpToWord(length), 0);
    std::memcpy(words.data(), bytes, length);
    return words;
}

// Stores the content compressed when deflate does not make it longer (a result
// of exactly length bytes counts as not longer), otherwise as it is.
void writeCompressible(AirRecord& record, DataWriteStream& stream, const uint8_t* bytes, uint32_t length, uint32_t key)
{
    std::vector<uint8_t> packed(roundUpToWord(length), 0);
    // packedLength caps deflate's output at length bytes, so a result that would be longer makes
    // compress2 fail, and the content is then stored as it is. Because packedLength never exceeds
    // length, rounding it up never exceeds the buffer. For example, 10 bytes that deflate to 7
    // give a packedSize of 8.
    uLongf packedLength = length;
    if (::compress2(packed.data(), &packedLength, bytes, length, Z_DEFAULT_COMPRESSION) == Z_OK) {
        record.packedSize = roundUpToWord(static_cast<uint32_t>(packedLength));
        // The bytes after the deflate output are zeroed so that the padding is scrambled as zeros.
        std::fill(packed.begin() + static_cast<std::ptrdiff_t>(packedLength), packed.end(), 0);
        packed.resize(record.packedSize);
        writeEntryData(record, stream, packed.data(), key);
        return;
    }
    // packedSize stays 0 on this path, so storedLength gives the padded length.
    std::vector<uint8_t> words = paddedCopy(bytes, length);
    writeEntryData(record, stream, words.data(), key);
}

} // namespace

// The record's packedSize must already be final, because it decides the stored length. The check
// byte comes from the key left after the last word.
void writeEntryData(AirRecord& record, DataWriteStream& stream, uint8_t* words, uint32_t key)
{
    const uint32_t length = storedLength(record);
    record.check = checkByteOf(scrambleWords(words, length, startKey(record.scramble, key)));
    stream.write(words, length);
}

void writeDataEntry(AirRecord& record, DataWriteStream& stream, const uint8_t* bytes, uint32_t length, Random& random,
                    uint32_t key)
{
    beginRecord(record, stream, kDataEntry, 0, length, random);
    writeCompressible(record, stream, bytes, length, key);
}

void writePictureEntry(AirRecord& record, DataWriteStream& stream, const uint8_t* bytes, uint32_t length,
                       uint8_t subtype, Random& random, uint32_t key)
{
    beginRecord(record, stream, kPictureEntry, subtype, length, random);
    std::vector<uint8_t> words = paddedCopy(bytes, length);
    writeEntryData(record, stream, words.data(), key);
}

void writeSoundEntry(AirRecord& record, DataWriteStream& stream, const uint8_t* bytes, uint32_t length, uint8_t subtype,
                     Random& random, uint32_t key)
{
    beginRecord(record, stream, kSoundEntry, subtype, length, random);
    // Only subtype 1 is tried with deflate; every other subtype is stored padded.
    if (subtype == 1) {
        writeCompressible(record, stream, bytes, length, key);
        return;
    }
    std::vector<uint8_t> words = paddedCopy(bytes, length);
    writeEntryData(record, stream, words.data(), key);
}

// The header and a zeroed directory are written first, so the first entry starts at 8 + 16 ×
// count. For example, a count of 3 puts it at 56.
AirWriter::AirWriter(DataWriteStream& stream, uint32_t count, Random& random, uint32_t key)
    : stream_(stream), random_(random), key_(key), records_(count)
{
    if (count == 0)
        throw AirError(AirError::BadIndex);
    const uint8_t header[kAirHeaderSize] = {0x41, 0x69, 0x52, 0x1A, kAirVersion, 0, 0, 0};
    stream_.write(header, sizeof header);
    // The size is multiplied in size_t so that count × 16 cannot wrap before the vector is
    // allocated.
    const std::vector<uint8_t> placeholder(std::size_t{count} * kAirRecordSize, 0);
    stream_.write(placeholder.data(), static_cast<uint32_t>(placeholder.size()));
}

AirRecord& AirWriter::nextRecord()
{
    // Adding more entries than count throws BadIndex, and no bytes are written for that entry.
    if (next_ >= records_.size())
        throw AirError(AirError::BadIndex);
    return records_[next_++];
}

void AirWriter::addData(const uint8_t* bytes, uint32_t length)
{
    writeDataEntry(nextRecord(), stream_, bytes, length, random_, key_);
}

void AirWriter::addPicture(const uint8_t* bytes, uint32_t length, uint8_t subtype)
{
    writePictureEntry(nextRecord(), stream_, bytes, length, subtype, random_, key_);
}

void AirWriter::addSound(const uint8_t* bytes, uint32_t length, uint8_t subtype)
{
    writeSoundEntry(nextRecord(), stream_, bytes, length, subtype, random_, key_);
}

void AirWriter::finish()
{
    // finish requires exactly count entries. It overwrites the placeholder directory at offset 8
    // and then seeks back to the end, so later writes append.
    if (next_ != records_.size())
        throw AirError(AirError::BadIndex);
    stream_.seek(static_cast<int32_t>(kAirHeaderSize), kSeekBegin);
    for (const AirRecord& record : records_) {
        uint8_t bytes[kAirRecordSize];
        encodeRecord(record, bytes);
        stream_.write(bytes, sizeof bytes);
    }
    stream_.seek(0, kSeekEnd);
}

} // namespace tovi
