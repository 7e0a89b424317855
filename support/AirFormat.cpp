// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/AirFormat.h"

#include <bit>
#include <cstring>

namespace tovi {

// Entry words are read and written with memcpy in native byte order, so this assertion keeps the
// running key in the same byte order that put32 and get32 use for record fields.
static_assert(std::endian::native == std::endian::little, "archive words are read in place as little-endian");

const uint32_t kAirKey = KERBLOOM_AIR_KEY;
const uint32_t kSeedMultiplier = KERBLOOM_SEED_MULTIPLIER;

namespace {

// Least significant byte first. For example, 0x11223344 is written as 44 33 22 11.
void put32(uint8_t* out, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out[i] = static_cast<uint8_t>(v >> (8 * i));
}

// This is the inverse of put32. It builds the value from bytes and does not depend on host byte
// order.
uint32_t get32(const uint8_t* in)
{
    return uint32_t{in[0]} | uint32_t{in[1]} << 8 | uint32_t{in[2]} << 16 | uint32_t{in[3]} << 24;
}

// Each word is XORed with the running key, which then advances by the plain
// word: the result when unscrambling, the input when scrambling.
template <bool kUnscramble>
uint32_t runKey(uint8_t* words, uint32_t length, uint32_t k)
{
    // For example, take a key of 5 and a word of 3 when scrambling. The output is 6 and the key
    // becomes 8. Unscrambling 6 with a key of 5 gives 3 back, and the key again becomes 8, so both
    // directions end on the same final key.
    for (uint32_t i = 0; i < length; i += 4) {
        uint32_t in;
        std::memcpy(&in, words + i, 4);
        const uint32_t out = k ^ in;
        std::memcpy(words + i, &out, 4);
        k += kUnscramble ? out : in;
    }
    return k;
}

} // namespace

uint32_t scrambleWords(uint8_t* words, uint32_t length, uint32_t k)
{
    return runKey<false>(words, length, k);
}

uint32_t unscrambleWords(uint8_t* words, uint32_t length, uint32_t k)
{
    return runKey<true>(words, length, k);
}

// The four one-byte fields come first, then offset, size and packedSize at bytes 4, 8 and 12. That
// fills the 16 bytes of kAirRecordSize.
void encodeRecord(const AirRecord& r, uint8_t out[kAirRecordSize])
{
    out[0] = r.type;
    out[1] = r.subtype;
    out[2] = r.scramble;
    out[3] = r.check;
    put32(out + 4, r.offset);
    put32(out + 8, r.size);
    put32(out + 12, r.packedSize);
}

// This reads the layout encodeRecord writes, so decoding an encoded record gives a record equal to
// the original.
AirRecord decodeRecord(const uint8_t in[kAirRecordSize])
{
    AirRecord r;
    r.type = in[0];
    r.subtype = in[1];
    r.scramble = in[2];
    r.check = in[3];
    r.offset = get32(in + 4);
    r.size = get32(in + 8);
    r.packedSize = get32(in + 12);
    return r;
}

} // namespace tovi
