// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Writing AiR archives: the entry procedures and the whole-archive sequence
// (header, placeholder directory, entries in index order, finished directory).
#include <cstdint>
#include <vector>

#include "support/AirFormat.h"

namespace tovi {

class DataWriteStream;
class Random;

// Scrambles the stored words in place, sets the record's check byte and writes
// them; words holds storedLength(record) bytes.
void writeEntryData(AirRecord& record, DataWriteStream& stream, uint8_t* words, uint32_t key = kAirKey);

// A type-0 entry of length bytes, compressed when that does not make it longer.
void writeDataEntry(AirRecord& record, DataWriteStream& stream, const uint8_t* bytes, uint32_t length, Random& random,
                    uint32_t key = kAirKey);

// A picture entry: subtype 0 for a PNG file, 1 for a JPEG file; never compressed.
void writePictureEntry(AirRecord& record, DataWriteStream& stream, const uint8_t* bytes, uint32_t length,
                       uint8_t subtype, Random& random, uint32_t key = kAirKey);

// A sound entry: subtype 0 stored as it is, subtype 1 compressed where that pays.
void writeSoundEntry(AirRecord& record, DataWriteStream& stream, const uint8_t* bytes, uint32_t length, uint8_t subtype,
                     Random& random, uint32_t key = kAirKey);

// Writes a whole archive of a known number of entries to a stream positioned at
// its start. Entries are added in index order; finish() writes the directory.
class AirWriter {
public:
    AirWriter(DataWriteStream& stream, uint32_t count, Random& random, uint32_t key = kAirKey);

    void addData(const uint8_t* bytes, uint32_t length);
    void addData(const std::vector<uint8_t>& bytes) { addData(bytes.data(), static_cast<uint32_t>(bytes.size())); }
    void addPicture(const uint8_t* bytes, uint32_t length, uint8_t subtype);
    void addSound(const uint8_t* bytes, uint32_t length, uint8_t subtype);
    // Seeks back and writes the directory; every entry must have been added.
    void finish();

    uint32_t written() const { return next_; }
    const std::vector<AirRecord>& records() const { return records_; }

private:
    AirRecord& nextRecord();

    DataWriteStream& stream_;
    Random& random_;
    uint32_t key_;
    std::vector<AirRecord> records_;
    uint32_t next_ = 0;
};

} // namespace tovi
