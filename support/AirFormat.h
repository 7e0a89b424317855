// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What reader and writer of AiR archives share: the record, the constants and
// the running-key arithmetic.
#include <cstdint>

namespace tovi {

enum AirEntryType : uint8_t { kDataEntry = 0, kPictureEntry = 1, kSoundEntry = 2 };

struct AirRecord {
    uint8_t type = 0;
    uint8_t subtype = 0;
    uint8_t scramble = 0;
    uint8_t check = 0;
    uint32_t offset = 0;
    uint32_t size = 0;
    uint32_t packedSize = 0; // 0: stored uncompressed
    bool operator==(const AirRecord&) const = default;
};

inline constexpr uint32_t kAirSignature = 0x1A526941;
inline constexpr uint8_t kAirVersion = 4;
inline constexpr uint32_t kAirHeaderSize = 8;
inline constexpr uint32_t kAirRecordSize = 16;

// Build settings shared by every program of the project.
extern const uint32_t kAirKey;
extern const uint32_t kSeedMultiplier;

inline constexpr uint32_t roundUpToWord(uint32_t n)
{
    return (n + 3u) & ~3u;
}

// Bytes an entry occupies in the file.
inline uint32_t storedLength(const AirRecord& r)
{
    return r.packedSize != 0 ? r.packedSize : roundUpToWord(r.size);
}

inline uint32_t startKey(uint8_t scramble, uint32_t archiveKey)
{
    return (scramble * kSeedMultiplier) ^ archiveKey;
}

inline uint8_t checkByteOf(uint32_t k)
{
    return static_cast<uint8_t>(k ^ (k >> 8) ^ (k >> 16) ^ (k >> 24));
}

// The running key over stored words, in place. Each returns the final key,
// from which the check byte comes. length is a multiple of 4.
uint32_t scrambleWords(uint8_t* words, uint32_t length, uint32_t key);
uint32_t unscrambleWords(uint8_t* words, uint32_t length, uint32_t key);

void encodeRecord(const AirRecord& record, uint8_t out[kAirRecordSize]);
AirRecord decodeRecord(const uint8_t in[kAirRecordSize]);

} // namespace tovi
