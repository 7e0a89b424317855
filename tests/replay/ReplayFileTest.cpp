// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The replay file: what is written reads back the same, and anything damaged,
// cut short or foreign is refused with one message naming the file.
#include <gtest/gtest.h>

#include <fstream>

#include "game/replay/ReplayFile.h"
#include "support/Error.h"
#include "support/File.h"

namespace kerbloom {
namespace {

// Frames steady and uneven, a key on the first and last frame, both
// modifiers, and a snapshot after each full period.
Replay sampleReplay()
{
    Replay replay;
    replay.programVersion = "1.2.3";
    replay.dataSet = "package-00ff";
    replay.start = {2, 3, 1, 12, 14, 49999, 999, {}};
    for (uint32_t i = 0; i < 624; ++i)
        replay.start.random.words[i] = i * 2654435761u;
    replay.start.random.left = 17;
    for (uint32_t i = 0; i < 200; ++i)
        replay.frames.push_back(i % 50 == 7 ? 1 + i * 37 : 16 + i % 2);
    replay.frames.back() = 60000;
    replay.keys = {{0, 'Q', false, false},
                   {0, 13, false, false},
                   {5, 'P', true, false},
                   {150, 190, false, true},
                   {199, 32, true, true}};
    for (uint32_t i = 0; i < Replay::checkpointCount(replay.frames.size()); ++i)
        replay.checkpoints.push_back({250 - static_cast<int>(i), 768, 3, 3, 3, 10 + static_cast<int>(i)});
    replay.cleared = true;
    replay.outcome = {0, 531, 2, 3, 1, 17};
    return replay;
}

std::string messageOf(const std::function<void()>& read)
{
    try {
        read();
    } catch (const tovi::Error& error) {
        return error.message();
    }
    return "(accepted)";
}

TEST(ReplayFile, ReadsBackWhatWasWritten)
{
    const Replay replay = sampleReplay();
    const std::string bytes = encodeReplay(replay);
    EXPECT_EQ(decodeReplay(bytes, "x"), replay);

    tovi::TempDir dir("kerbloom-replay-file");
    const std::string path = dir.path() + "/sub/a.kbreplay";
    writeReplay(path, replay);
    EXPECT_EQ(readReplay(path), replay);
}

TEST(ReplayFile, RefusesDamagedTruncatedAndForeignBytesWithOneMessage)
{
    const std::string good = encodeReplay(sampleReplay());
    std::vector<std::pair<const char*, std::string>> cases = {
        {"empty", ""},
        {"foreign", "\x89PNG\r\n\x1a\n" + good.substr(8)},
        {"trailing byte", good + "x"},
    };
    for (std::size_t cut : {std::size_t{4}, std::size_t{5}, std::size_t{40}, good.size() / 2, good.size() - 1})
        cases.push_back({"truncated", good.substr(0, cut)});
    // Every byte after the version, one at a time.
    for (std::size_t at = 5; at < good.size(); ++at) {
        std::string flipped = good;
        flipped[at] = static_cast<char>(flipped[at] ^ 0x41);
        cases.push_back({"flipped", flipped});
    }
    for (const auto& [what, damaged] : cases) {
        // clang does not let a lambda capture a structured binding.
        const std::string& bytes = damaged;
        EXPECT_EQ(messageOf([&] { decodeReplay(bytes, "shared.kbreplay"); }),
                  std::string(kBadReplayText) + "\nshared.kbreplay")
            << what << ", " << bytes.size() << " bytes";
    }
}

TEST(ReplayFile, AnotherFormatVersionIsRefusedWithItsOwnMessage)
{
    std::string bytes = encodeReplay(sampleReplay());
    bytes[4] = Replay::kFormatVersion + 1;
    const std::string message = messageOf([&] { decodeReplay(bytes, "old.kbreplay"); });
    EXPECT_NE(message.find("別の版"), std::string::npos) << message;
    EXPECT_NE(message.find("old.kbreplay"), std::string::npos) << message;
}

TEST(ReplayFile, ReadingStopsAtTheSizeCapAndAtMissingFiles)
{
    tovi::TempDir dir("kerbloom-replay-file");
    const std::string big = dir.path() + "/big.kbreplay";
    std::ofstream(big, std::ios::binary) << encodeReplay(sampleReplay()) << std::string(kMaxReplayBytes, 'x');
    const std::string missing = dir.path() + "/missing.kbreplay";
    for (const std::string& path : {big, missing, dir.path()})
        EXPECT_EQ(messageOf([&] { readReplay(path); }), std::string(kBadReplayText) + "\n" + path);
}

} // namespace
} // namespace kerbloom
