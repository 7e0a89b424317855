// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "support/Error.h"
#include "tests/shell/ShellFixtures.h"
#include "tests/standins/RecordingDevice.h"

using namespace tovi::shell;
using shelltest::Entry;

namespace {

// A loader that remembers what it was given.
struct LoaderSpy : SegmentLoader {
    // An empty Segment subtype, so the spy can hand back a non-null segment without building a
    // real one.
    struct Made : Segment {};
    // One copy of the byte range per call, in call order, so a test can check both how many times
    // the loader ran and exactly what it was given.
    std::vector<std::vector<uint8_t>> given;
    // What loadSegment returns; when false the spy leaves the out slot empty.
    bool result = true;
    bool loadSegment(const uint8_t* bytes, size_t size, std::unique_ptr<Segment>& out) override
    {
        // The spy itself checks that the caller clears the slot before asking the loader, so a
        // failed load cannot leave a stale segment behind.
        EXPECT_FALSE(out) << "the slot is emptied before the loader is asked";
        given.emplace_back(bytes, bytes + size);
        if (result)
            out = std::make_unique<Made>();
        return result;
    }
};

// Returns the code of the AirError that f throws, or -1 if f throws nothing; any other exception
// type passes through to the test.
int airErrorCode(const std::function<void()>& f)
{
    try {
        f();
    } catch (const tovi::AirError& e) {
        return e.code();
    }
    return -1;
}

class ArchiveMediaTest : public ::testing::Test {
protected:
    // An 8x4 picture with every pixel the same colour; the tests only look at its size.
    std::vector<uint8_t> png = shelltest::makePng(8, 4, [](int, int) { return 0xFF123456u; });
    std::vector<uint8_t> wav = shelltest::makeWav(200);
    // Entries by index: 0 data, 1 the PNG picture, 2 the sound, 3 a picture whose five bytes are
    // no image, so 4 is one past the end.
    std::unique_ptr<ArchiveMedia> air = shelltest::makeArchive({
        {Entry::Data, {1, 2, 3}},
        {Entry::Picture, png, 0},
        {Entry::Sound, wav, 1}, // compressed where that pays
        {Entry::Picture, {9, 9, 9, 9, 9}, 0},
    });
    RecordingDevice device;
};

TEST_F(ArchiveMediaTest, TextureFromAPictureEntry)
{
    std::unique_ptr<Texture> slot;
    ASSERT_TRUE(air->texture(1, device, slot));
    ASSERT_TRUE(slot);
    EXPECT_EQ(slot->width(), 8);
    EXPECT_EQ(slot->height(), 4);
}

TEST_F(ArchiveMediaTest, ArchiveProblemsThrowAndLeaveTheSlotAlone)
{
    std::unique_ptr<Texture> slot;
    // Fill the slot first, so the calls below can show whether a throwing call touches it.
    air->texture(1, device, slot);
    const Texture* before = slot.get();
    // Entry 0 is data and entry 2 is sound, so neither may become a texture.
    EXPECT_EQ(airErrorCode([&] { air->texture(0, device, slot); }), tovi::AirError::WrongType);
    EXPECT_EQ(airErrorCode([&] { air->texture(2, device, slot); }), tovi::AirError::WrongType);
    // There are only four entries, so index 4 is out of range.
    EXPECT_EQ(airErrorCode([&] { air->texture(4, device, slot); }), tovi::AirError::BadIndex);
    EXPECT_EQ(slot.get(), before);
}

TEST_F(ArchiveMediaTest, AFailedTextureLeavesTheSlotEmpty)
{
    std::unique_ptr<Texture> slot;
    air->texture(1, device, slot);
    // Entry 3 is the right type but its bytes do not decode: this reports false instead of
    // throwing, and the texture from entry 1 is dropped.
    EXPECT_FALSE(air->texture(3, device, slot));
    EXPECT_FALSE(slot);
}

TEST_F(ArchiveMediaTest, SegmentGetsTheDecompressedBytes)
{
    // Without a packed entry the test would pass without ever running decompression.
    ASSERT_NE(air->record(2).packedSize, 0u) << "the fixture's sound should be stored compressed";
    LoaderSpy loader;
    std::unique_ptr<Segment> segment;
    std::vector<uint8_t> buffer;
    // The buffer receives the unpacked sound, and the loader is handed those same bytes.
    ASSERT_TRUE(air->segment(2, loader, segment, buffer));
    EXPECT_TRUE(segment);
    EXPECT_EQ(buffer, wav);
    ASSERT_EQ(loader.given.size(), 1u);
    EXPECT_EQ(loader.given[0], wav);
}

TEST_F(ArchiveMediaTest, SegmentTwiceReplacesBufferAndSegment)
{
    LoaderSpy loader;
    std::unique_ptr<Segment> segment;
    std::vector<uint8_t> buffer;
    air->segment(2, loader, segment, buffer);
    loader.result = false;
    // The second call refills the buffer with the same bytes, but the failing loader leaves the
    // segment empty.
    EXPECT_FALSE(air->segment(2, loader, segment, buffer));
    EXPECT_FALSE(segment);
    EXPECT_EQ(buffer, wav);
}

TEST_F(ArchiveMediaTest, SegmentChecksIndexAndType)
{
    LoaderSpy loader;
    std::unique_ptr<Segment> segment;
    // Seeded with one byte, so a throwing call can be seen to leave it untouched.
    std::vector<uint8_t> buffer = {7};
    EXPECT_EQ(airErrorCode([&] { air->segment(1, loader, segment, buffer); }), tovi::AirError::WrongType);
    EXPECT_EQ(airErrorCode([&] { air->segment(9, loader, segment, buffer); }), tovi::AirError::BadIndex);
    EXPECT_EQ(buffer, std::vector<uint8_t>{7});
    // Index and type are checked before the loader is ever asked.
    EXPECT_TRUE(loader.given.empty());
}

} // namespace
