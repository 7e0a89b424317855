// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstring>

#include "support/Air.h"
#include "support/AirWriter.h"
#include "support/Error.h"
#include "support/MemStream.h"
#include "support/Random.h"

using namespace tovi;

namespace {

using Bytes = std::vector<uint8_t>;

// Seeds Random with 1234 and a source whose nth call returns n times 7919 kept to its low 15 bits
// (0, 7919, 15838, ...). Every archive written through it is therefore repeatable byte for byte.
Random fixedRandom()
{
    return Random(1234, [n = 0u]() mutable { return static_cast<int>((n++ * 7919u) & 0x7FFF); });
}

Bytes bytesOf(const std::string& s)
{
    return Bytes(s.begin(), s.end());
}

// The enumerator values 0, 1 and 2 are compared directly with each record's type byte, so their
// order must not change. Subtype only reaches the writer for pictures and sounds.
struct Entry {
    enum Kind { Data, Picture, Sound } kind;
    Bytes content;
    uint8_t subtype = 0;
};

// The writer is told the entry count up front, and finish() must follow the last add. The result
// copies exactly size() bytes of the stream, not its larger capacity.
Bytes writeArchive(const std::vector<Entry>& entries)
{
    Random random = fixedRandom();
    MemWriteStream out(64);
    AirWriter writer(out, static_cast<uint32_t>(entries.size()), random);
    for (const Entry& e : entries) {
        const auto n = static_cast<uint32_t>(e.content.size());
        switch (e.kind) {
        case Entry::Data:
            writer.addData(e.content.data(), n);
            break;
        case Entry::Picture:
            writer.addPicture(e.content.data(), n, e.subtype);
            break;
        case Entry::Sound:
            writer.addSound(e.content.data(), n, e.subtype);
            break;
        }
    }
    writer.finish();
    return Bytes(out.data(), out.data() + out.size());
}

// What the helpers below return when nothing was thrown.
constexpr int kNoError = -1;

// Only the constructor is inside the try, so this reports failures of opening alone. Exceptions
// other than AirError are not caught and fail the test.
int airErrorCode(const Bytes& archive)
{
    try {
        MemReadStream s(archive.data(), static_cast<uint32_t>(archive.size()));
        Air air(s);
    } catch (const AirError& e) {
        return e.code();
    }
    return kNoError;
}

// The open is outside the try. An archive that fails to open throws out of the helper instead of
// yielding a code, so callers must pass archives that open.
int readErrorCode(const Bytes& archive, uint32_t index, bool anyType = false)
{
    MemReadStream s(archive.data(), static_cast<uint32_t>(archive.size()));
    Air air(s);
    try {
        air.read(index, anyType);
    } catch (const AirError& e) {
        return e.code();
    }
    return kNoError;
}

// Writes v low byte first, so 0x10 becomes 10 00 00 00. The value of at must leave four bytes
// inside b.
void put32(Bytes& b, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

// Record i's field at byte offset field (0 type, 1 subtype, 4 offset, 8 size, 12 packed size).
size_t recordAt(uint32_t index, size_t field)
{
    // For example, record 1's packed size lies at 8 + 16 + 12 = 36.
    return 8 + 16 * index + field;
}

// Byte 4 is the version that the "version 5" case alters. After it comes one 16-byte record whose
// offset is firstOffset, whose size is 1 and whose other fields are zero. The first offset alone
// decides how many records the directory holds.
Bytes header(uint32_t firstOffset)
{
    Bytes b = {0x41, 0x69, 0x52, 0x1A, 4, 0, 0, 0};
    b.resize(24, 0);
    put32(b, recordAt(0, 4), firstOffset);
    put32(b, recordAt(0, 8), 1);
    return b;
}

} // namespace

TEST(AirOpen, HeaderAndDirectorySize)
{
    Bytes oneEntry = writeArchive({{Entry::Data, bytesOf("x")}});
    struct Case {
        const char* what;
        Bytes bytes;
        int code;
    };
    Bytes versionFive = oneEntry;
    versionFive[4] = 5;
    Bytes reservedSet = oneEntry;
    reservedSet[5] = reservedSet[6] = reservedSet[7] = 0xFF;
    Bytes badSignature = oneEntry;
    badSignature[0] = 'a';
    Bytes tooManyRecords = header(8 + 16 * 1000000);
    tooManyRecords.resize(4096, 0);

    // Records occupy 16 bytes each after the 8-byte prefix. So 23 and 25 fall off the record grid,
    // 8 gives zero records, 56 asks for three records in a 24-byte stream, and tooManyRecords
    // declares a million records in 4096 bytes.
    const Case cases[] = {
        {"shorter than a signature", {0x41, 0x69, 0x52}, AirError::Damaged},
        {"wrong signature", badSignature, AirError::NotAir},
        {"version 5", versionFive, AirError::UnsupportedVersion},
        {"reserved bytes ignored", reservedSet, kNoError},
        {"no entries", header(8), AirError::Damaged},
        {"offset 23", header(23), AirError::Damaged},
        {"offset 25", header(25), AirError::Damaged},
        {"ends inside the directory", header(56), AirError::Damaged},
        {"directory larger than the stream", tooManyRecords, AirError::Damaged},
    };
    for (const Case& c : cases)
        EXPECT_EQ(airErrorCode(c.bytes), c.code) << c.what;
}

TEST(AirOpen, DirectorySizeGivesTheCount)
{
    Bytes three = writeArchive({{Entry::Data, bytesOf("a")}, {Entry::Data, bytesOf("b")}, {Entry::Data, bytesOf("c")}});
    MemReadStream s(three.data(), static_cast<uint32_t>(three.size()));
    Air air(s);
    EXPECT_EQ(air.count(), 3u);
    // Three records fill bytes 8 to 55, so the first entry starts at 56 and count() is (56 - 8) /
    // 16 = 3.
    EXPECT_EQ(air.record(0).offset, 56u);
    // A lone record pointing at byte 24, the stream's end, still opens although its one content
    // byte is absent.
    EXPECT_EQ(airErrorCode(header(24)), kNoError);
}

TEST(AirOpen, InvalidRecordsFailTheOpen)
{
    const Bytes good = writeArchive({{Entry::Data, bytesOf("a")}, {Entry::Picture, bytesOf("png"), 0}});
    struct Case {
        const char* what;
        size_t at;
        uint32_t value;
        bool word;
    };
    // The starting archive holds a data entry "a" and a subtype-0 picture. Each case corrupts one
    // field, writing a 32-bit word when word is set and a single byte otherwise. The directory
    // ends at 40, so offset 16 points into it.
    const Case cases[] = {
        {"picture with packed size 4", recordAt(1, 12), 4, true},
        {"data with subtype 1", recordAt(0, 1), 1, false},
        {"type 3", recordAt(1, 0), 3, false},
        {"size 0", recordAt(1, 8), 0, true},
        {"offset inside the directory", recordAt(1, 4), 16, true},
        {"data packed size not a multiple of 4", recordAt(0, 12), 6, true},
        {"sound subtype 2", recordAt(1, 0), 2, false},
    };
    for (const Case& c : cases) {
        Bytes b = good;
        if (c.word)
            put32(b, c.at, c.value);
        else
            b[c.at] = static_cast<uint8_t>(c.value);
        // The sound case needs both type and subtype changed. The type byte was just set to 2, and
        // this adds the subtype.
        if (std::string(c.what) == "sound subtype 2")
            b[recordAt(1, 1)] = 2;
        EXPECT_EQ(airErrorCode(b), AirError::Damaged) << c.what;
    }
}

TEST(AirOpen, FailedOpenLeavesTheArchiveAsItWas)
{
    const Bytes good = writeArchive({{Entry::Data, bytesOf("kept")}});
    MemReadStream s(good.data(), static_cast<uint32_t>(good.size()));
    Air air(s);
    const Bytes bad = {1, 2, 3, 4, 5, 6, 7, 8};
    MemReadStream badStream(bad.data(), static_cast<uint32_t>(bad.size()));
    // The failed open of a second stream must keep the directory and the first stream, as the read
    // of "kept" from s shows.
    EXPECT_THROW(air.open(badStream), AirError);
    EXPECT_EQ(air.count(), 1u);
    EXPECT_EQ(air.read(0), bytesOf("kept"));
}

TEST(AirRead, StoredWordsPaddingAndCheckByte)
{
    Bytes archive = writeArchive({{Entry::Data, bytesOf("abcde")}});
    MemReadStream s(archive.data(), static_cast<uint32_t>(archive.size()));
    Air air(s);
    // A packedSize of 0 marks a stored entry. Its five content bytes take 8 bytes right after the
    // 24 bytes of prefix and directory.
    EXPECT_EQ(air.record(0).packedSize, 0u);
    EXPECT_EQ(archive.size(), 24u + 8u);
    EXPECT_EQ(air.read(0), bytesOf("abcde"));
    EXPECT_EQ(air.readStored(air.record(0)).size(), 8u);

    // A change anywhere in the last word, padding included, is always caught.
    for (size_t byte = 4; byte < 8; ++byte)
        for (int bit = 0; bit < 8; ++bit) {
            Bytes damaged = archive;
            // Stored bytes start at 24, so bytes 4 to 7 are the final word. ASSERT stops at the
            // first flip that goes unnoticed.
            damaged[24 + byte] ^= static_cast<uint8_t>(1 << bit);
            ASSERT_EQ(readErrorCode(damaged, 0), AirError::Damaged) << byte << ":" << bit;
        }
}

TEST(AirRead, IndexTypeAndShortData)
{
    Bytes archive = writeArchive({{Entry::Data, bytesOf("abc")}, {Entry::Picture, bytesOf("\x89PNG"), 0}});
    // Index 2 is past the two records. Without anyType only data entries can be read, so the
    // picture at 1 gives WrongType.
    EXPECT_EQ(readErrorCode(archive, 2), AirError::BadIndex);
    EXPECT_EQ(readErrorCode(archive, 1), AirError::WrongType);
    EXPECT_EQ(readErrorCode(archive, 1, true), kNoError);

    MemReadStream s(archive.data(), static_cast<uint32_t>(archive.size()));
    Air air(s);
    EXPECT_THROW(air.size(2), AirError);
    EXPECT_THROW(air.subtype(2), AirError);
    EXPECT_EQ(air.subtype(1), 0u);
    // The two reads compare equal but live in separate buffers, so each call returns its own
    // vector.
    const Bytes first = air.read(1, true);
    const Bytes second = air.read(1, true);
    EXPECT_EQ(first, second);
    EXPECT_NE(first.data(), second.data());

    Bytes cut = archive;
    // Dropping the final byte leaves record 1's stored bytes running past the stream's end.
    cut.resize(cut.size() - 1);
    EXPECT_EQ(readErrorCode(cut, 1, true), AirError::Damaged);

    Bytes wraps = archive; // a size that rounds up past 2^32 to no stored bytes at all
    put32(wraps, recordAt(0, 8), 0xFFFFFFFEu);
    EXPECT_EQ(readErrorCode(wraps, 0), AirError::Damaged);

    Bytes farAway = archive;
    // Offset and size are both 0x7FFFFFF0, far beyond a stream of a few dozen bytes, and their sum
    // still fits in 32 bits.
    put32(farAway, recordAt(1, 4), 0x7FFFFFF0u);
    put32(farAway, recordAt(1, 8), 0x7FFFFFF0u);
    EXPECT_EQ(readErrorCode(farAway, 1, true), AirError::Damaged);
}

TEST(AirWrite, CompressionOnlyWhenItDoesNotGrow)
{
    const Bytes run(10000, 'z');
    Bytes archive = writeArchive({{Entry::Data, bytesOf("abc")}, {Entry::Data, run}});
    MemReadStream s(archive.data(), static_cast<uint32_t>(archive.size()));
    Air air(s);
    // "abc" stays stored in one 4-byte word. The 10000-byte run is packed into fewer than 200
    // bytes, still a whole number of words, and every offset stays 4-aligned.
    EXPECT_EQ(air.record(0).packedSize, 0u);
    EXPECT_EQ(air.readStored(air.record(0)).size(), 4u);
    EXPECT_NE(air.record(1).packedSize, 0u);
    EXPECT_EQ(air.record(1).packedSize % 4, 0u);
    EXPECT_LT(air.record(1).packedSize, 200u);
    EXPECT_EQ(air.read(1), run);
    for (uint32_t i = 0; i < air.count(); ++i)
        EXPECT_EQ(air.record(i).offset % 4, 0u);
}

TEST(AirRead, CompressedEntriesThatLie)
{
    const Bytes run(10000, 'z');
    const Bytes archive = writeArchive({{Entry::Data, run}});

    Bytes longer = archive; // claims more than it inflates to: the rest is zeros
    put32(longer, recordAt(0, 8), 10004);
    MemReadStream s(longer.data(), static_cast<uint32_t>(longer.size()));
    const Bytes content = Air(s).read(0);
    ASSERT_EQ(content.size(), 10004u);
    EXPECT_EQ(Bytes(content.begin(), content.begin() + 10000), run);
    EXPECT_EQ(Bytes(content.begin() + 10000, content.end()), Bytes(4, 0));

    Bytes absurd = archive; // more than deflate can ever give from its packed size
    put32(absurd, recordAt(0, 8), 0xFFFFFFF0u);
    EXPECT_EQ(readErrorCode(absurd, 0), AirError::Damaged);

    Bytes shorter = archive; // room for less than the stream holds
    put32(shorter, recordAt(0, 8), 100);
    EXPECT_EQ(readErrorCode(shorter, 0), AirError::Damaged);
}

TEST(AirWrite, RoundTripOfEveryKind)
{
    Bytes noise(5000);
    uint32_t x = 1;
    // Each step of a fixed linear congruential sequence supplies its top byte. The 5000 bytes are
    // repeatable, and the writer does not compress them, as the check on record 4 expects.
    for (uint8_t& b : noise)
        b = static_cast<uint8_t>((x = x * 1664525u + 1013904223u) >> 24);
    const std::vector<Entry> entries = {
        {Entry::Data, bytesOf(std::string("manifest\0", 9))},
        {Entry::Picture, noise, 0},
        {Entry::Picture, bytesOf("\xFF\xD8jpeg"), 1},
        {Entry::Sound, Bytes(3000, 7), 1},
        {Entry::Sound, noise, 1},
        {Entry::Sound, bytesOf("RIFF"), 0},
        {Entry::Data, noise},
    };
    const Bytes archive = writeArchive(entries);
    MemReadStream s(archive.data(), static_cast<uint32_t>(archive.size()));
    Air air(s);
    ASSERT_EQ(air.count(), entries.size());
    for (uint32_t i = 0; i < air.count(); ++i) {
        // read(i, true) is needed here because only data entries can be read without it.
        EXPECT_EQ(air.record(i).type, static_cast<uint8_t>(entries[i].kind)) << i;
        EXPECT_EQ(air.subtype(i), entries[i].subtype) << i;
        EXPECT_EQ(air.read(i, true), entries[i].content) << i;
    }
    EXPECT_NE(air.record(3).packedSize, 0u); // a run of one value pays
    EXPECT_EQ(air.record(4).packedSize, 0u); // noise does not
    EXPECT_EQ(air.record(5).packedSize, 0u); // subtype 0 is never compressed
}

TEST(AirWrite, SameRandomSameBytes)
{
    const std::vector<Entry> entries = {{Entry::Data, bytesOf("same")}, {Entry::Sound, Bytes(100, 1), 1}};
    // Each call builds a fresh fixedRandom, so both archives see the same draws and must match.
    EXPECT_EQ(writeArchive(entries), writeArchive(entries));
}

TEST(AirWrite, EntryCountMustMatch)
{
    Random random = fixedRandom();
    MemWriteStream out(64);
    AirWriter writer(out, 1, random);
    // The writer is declared for one entry. Finishing before any add throws, and so does adding a
    // second entry after the first.
    EXPECT_THROW(writer.finish(), AirError);
    writer.addData(bytesOf("a"));
    EXPECT_THROW(writer.addData(bytesOf("b")), AirError);
}
