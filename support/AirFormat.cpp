#include "support/AirFormat.h"

#include <bit>

namespace tovi {

static_assert(std::endian::native == std::endian::little, "archive words are read in place as little-endian");

const uint32_t kAirKey = KERBLOOM_AIR_KEY;
const uint32_t kSeedMultiplier = KERBLOOM_SEED_MULTIPLIER;

namespace {

void put32(uint8_t* out, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out[i] = static_cast<uint8_t>(v >> (8 * i));
}

uint32_t get32(const uint8_t* in)
{
    return uint32_t{in[0]} | uint32_t{in[1]} << 8 | uint32_t{in[2]} << 16 | uint32_t{in[3]} << 24;
}

} // namespace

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
