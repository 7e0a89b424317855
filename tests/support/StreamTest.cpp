// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <fstream>
#include <functional>

#include "support/Error.h"
#include "support/File.h"
#include "support/FileStream.h"
#include "support/MemStream.h"

using namespace tovi;

namespace {

// Returns the StreamError's code, or -1 when f completes. Other exceptions pass through.
template <typename F>
int streamErrorCode(F&& f)
{
    try {
        f();
    } catch (const StreamError& e) {
        return e.code();
    }
    return -1;
}

} // namespace

TEST(MemReadStream, ReadSeekAndSkipBounds)
{
    const char data[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    MemReadStream s(data, 10);
    char buf[20];
    // read returns how many bytes it could give: 10 of the 20 asked for, then 0 at the end.
    EXPECT_EQ(s.read(buf, 20), 10u);
    EXPECT_EQ(s.read(buf, 20), 0u);
    s.seek(-10, kSeekEnd);
    EXPECT_EQ(s.tell(), 0u);

    struct Case {
        int32_t offset;
        int origin;
    };
    // From position 3 each of these lands before 0 or beyond 10; for the current origin, 3 - 4 =
    // -1. Each must fail and leave the position at 3.
    const Case failing[] = {{-11, kSeekEnd}, {1, kSeekEnd}, {11, kSeekBegin}, {-1, kSeekBegin}, {-4, kSeekCurrent}};
    s.seek(3, kSeekBegin);
    for (const Case& c : failing) {
        EXPECT_EQ(streamErrorCode([&] { s.seek(c.offset, c.origin); }), StreamError::SeekFailed)
            << c.offset << "," << c.origin;
        EXPECT_EQ(s.tell(), 3u);
    }
    // Landing exactly on the end, 3 + 7 = 10, is allowed.
    s.seek(7, kSeekCurrent);
    EXPECT_EQ(s.tell(), 10u);
    s.seek(0, 7); // any other origin counts as the end
    EXPECT_EQ(s.tell(), 10u);

    s.seek(0, kSeekBegin);
    // Skipping past the end gives ShortInput, while skipping exactly to it succeeds.
    EXPECT_EQ(streamErrorCode([&] { s.skip(11); }), StreamError::ShortInput);
    s.skip(10);
    EXPECT_EQ(s.tell(), 10u);
}

TEST(MemWriteStream, GrowsByDoublingAndSizeIsTheHighestWrite)
{
    std::vector<uint8_t> bytes(40000, 0x5A);
    MemWriteStream a(8192);
    // Capacity doubles until the data fits. 8193 bytes take 8192 to 16384, and 40000 bytes take
    // three doublings to 65536.
    a.write(bytes.data(), 8193);
    EXPECT_EQ(a.capacity(), 16384u);

    MemWriteStream b(8192);
    b.write(bytes.data(), 40000);
    EXPECT_EQ(b.capacity(), 65536u);
    // Overwriting at the start moves the position but leaves the size at the highest byte written,
    // 40000, and the old tail intact.
    b.seek(0, kSeekBegin);
    b.write("xy", 2);
    EXPECT_EQ(b.size(), 40000u);
    EXPECT_EQ(b.tell(), 2u);
    EXPECT_EQ(std::memcmp(b.data(), "xy", 2), 0);
    EXPECT_EQ(b.data()[39999], 0x5A);

    MemWriteStream c(8192);
    c.write("abcd", 4);
    // Seeking is bounded by the written size, 4 here, not by capacity.
    EXPECT_EQ(streamErrorCode([&] { c.seek(5, kSeekBegin); }), StreamError::SeekFailed);
    c.seek(-4, kSeekEnd);
    EXPECT_EQ(c.tell(), 0u);
}

TEST(MemStreams, ClosedStreamsRefuseEverything)
{
    // After close every operation, tell() and data() included, throws NotOpen.
    MemReadStream r(std::vector<uint8_t>{1, 2, 3});
    r.close();
    uint8_t b;
    EXPECT_EQ(streamErrorCode([&] { r.read(&b, 1); }), StreamError::NotOpen);
    EXPECT_EQ(streamErrorCode([&] { r.tell(); }), StreamError::NotOpen);
    MemWriteStream w(16);
    w.close();
    EXPECT_EQ(streamErrorCode([&] { w.write(&b, 1); }), StreamError::NotOpen);
    EXPECT_EQ(streamErrorCode([&] { w.data(); }), StreamError::NotOpen);
    EXPECT_FALSE(w.isOpen());
}

TEST(ReadString, StopsAtNulEndOfDataOrMax)
{
    const char bytes[] = {'a', 'b', '\0', 'c', 'd'};
    char buf[260];

    MemReadStream s(bytes, sizeof bytes);
    // The NUL is consumed but not counted, so the position ends at 3.
    EXPECT_EQ(readString(s, buf, 260), 2u);
    EXPECT_STREQ(buf, "ab");
    EXPECT_EQ(s.tell(), 3u);

    MemReadStream endsEarly(bytes, 2);
    std::memset(buf, 'x', sizeof buf);
    // When the data ends first, the two bytes read are still terminated.
    EXPECT_EQ(readString(endsEarly, buf, 260), 2u);
    EXPECT_EQ(buf[2], '\0');

    MemReadStream capped(bytes, sizeof bytes);
    std::memset(buf, 'x', sizeof buf);
    // A caller must therefore keep a byte beyond max for the terminator.
    EXPECT_EQ(readString(capped, buf, 1), 1u);
    EXPECT_EQ(buf[1], 'x'); // no terminator at max

    MemReadStream closed(bytes, sizeof bytes);
    closed.close();
    EXPECT_EQ(streamErrorCode([&] { readString(closed, buf, 260); }), StreamError::NotOpen);
}

TEST(ReadExact, ShortReadIsStreamErrorFour)
{
    const char bytes[3] = {};
    MemReadStream s(bytes, 3);
    char buf[4];
    // Getting 3 of the 4 bytes asked for is ShortInput, not a shorter count.
    EXPECT_EQ(streamErrorCode([&] { readExact(s, buf, 4); }), StreamError::ShortInput);
}

class FileStreamTest : public ::testing::Test {
protected:
    TempDir temp{"kerbloom-stream-test"};
    std::string path(const std::string& name) const { return temp.path() + "/" + name; }
};

TEST_F(FileStreamTest, WriteThenReadBack)
{
    {
        // The inner block destroys the writer, so the file is closed before it is opened for
        // reading.
        FileWriteStream w(path("a.bin"));
        w.write("hello world", 11);
        w.seek(0, kSeekBegin);
        w.write("J", 1);
        // Rewriting the first byte keeps the size at 11, so reading back gives "Jello".
        EXPECT_EQ(w.size(), 11u);
        EXPECT_EQ(w.tell(), 1u);
        w.flush();
    }
    FileReadStream r(path("a.bin"));
    EXPECT_EQ(r.path(), path("a.bin"));
    EXPECT_EQ(r.size(), 11u);
    r.skip(6);
    char buf[16] = {};
    // After skipping 6 of the 11 bytes, only 5 remain.
    EXPECT_EQ(r.read(buf, 16), 5u);
    EXPECT_STREQ(buf, "world");
    EXPECT_EQ(r.read(buf, 16), 0u);
    r.seek(0, kSeekBegin);
    EXPECT_EQ(r.read(buf, 5), 5u);
    EXPECT_EQ(std::string(buf, 5), "Jello");
    r.close();
    EXPECT_EQ(streamErrorCode([&] { r.read(buf, 1); }), StreamError::NotOpen);
}

TEST_F(FileStreamTest, OpeningFailuresNameTheFileAsPassed)
{
    try {
        FileReadStream r(path("missing.bin"));
        FAIL();
    } catch (const StreamError& e) {
        EXPECT_EQ(e.code(), StreamError::NotFound);
        // The missing file gives NotFound with the path as given. A folder, or a path under a
        // missing folder, gives OpenFailed.
        EXPECT_EQ(e.message(), "ファイルが見つかりません。\n\n" + path("missing.bin"));
    }
    EXPECT_EQ(streamErrorCode([&] { FileReadStream r(temp.path()); }), StreamError::OpenFailed);
    EXPECT_EQ(streamErrorCode([&] { FileWriteStream w(path("no/such/folder/x")); }), StreamError::OpenFailed);
}

// Readers share a file; a writer has it to itself, and a writer refused
// because of a reader leaves the contents alone.
TEST_F(FileStreamTest, ReadersShareAFileAndAWriterHasItAlone)
{
    {
        FileWriteStream w(path("held.bin"));
        w.write("keep", 4);
    }
    {
        FileReadStream first(path("held.bin"));
        FileReadStream second(path("held.bin"));
        char buf[4] = {};
        EXPECT_EQ(second.read(buf, 4), 4u);
        // A writer is refused while readers hold the file, and the contents stay 4 bytes long.
        EXPECT_EQ(streamErrorCode([&] { FileWriteStream writer(path("held.bin")); }), StreamError::OpenFailed);
        EXPECT_EQ(first.size(), 4u);
    }
    FileWriteStream writer(path("held.bin"));
    // Once a writer holds the file, another reader and another writer are both refused.
    EXPECT_EQ(streamErrorCode([&] { FileReadStream reader(path("held.bin")); }), StreamError::OpenFailed);
    EXPECT_EQ(streamErrorCode([&] { FileWriteStream other(path("held.bin")); }), StreamError::OpenFailed);
}
