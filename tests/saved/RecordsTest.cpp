// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The best clear per stage and data set: kept across runs, replaced only by
// a better one, read from a damaged file as far as it can be.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/saved/Records.h"
#include "support/File.h"

namespace kerbloom {
namespace {

// Each test gets its own temporary folder, and records.ini lies two folders below it.
class RecordsTest : public testing::Test {
protected:
    tovi::TempDir root{"kerbloom-records"};
    std::string path = root.path() + "/state/kerbloom/records.ini";
};

// The shot counts are fixed. Only time and life vary between offers, so those two fields decide
// which clear is better.
StageRecord cleared(uint64_t timeMs, int lifeLeft)
{
    return {.timeMs = timeMs, .shotsFired = 40, .shotsOnCover = 30, .walkersHit = 2, .lifeLeft = lifeLeft};
}

TEST_F(RecordsTest, OnlyABetterClearReplacesTheBestAndItStaysAcrossRuns)
{
    // Each offer pairs a record with the result offer() must return for it.
    struct Offer {
        const char* what;
        StageRecord record;
        bool kept;
    };
    // A lower time wins, and at equal time more life wins. So 90,000/300 is kept, and 95,000/700
    // loses despite its life. Next, 90,000/200 loses and 90,000/400 wins. Last, 80,000/100 wins
    // because it is faster, though it has less life.
    const Offer offers[] = {
        {"the first clear", cleared(90'000, 300), true},
        {"slower", cleared(95'000, 700), false},
        {"as fast with less life", cleared(90'000, 200), false},
        {"as fast with more life", cleared(90'000, 400), true},
        {"faster", cleared(80'000, 100), true},
    };
    {
        Records records(path);
        for (const Offer& offer : offers)
            EXPECT_EQ(records.offer("standard", 0, offer.record), offer.kept) << offer.what;
        // The time is worse than the standard set's best, yet the offer is accepted, because each
        // data set has its own best.
        EXPECT_TRUE(records.offer("package-ab", 0, cleared(99'000, 1))) << "each data set has its own";
    }
    const Records again(path);
    EXPECT_EQ(again.best("standard", 0), cleared(80'000, 100));
    EXPECT_EQ(again.best("package-ab", 0), cleared(99'000, 1));
    // No offer was made for index 1, so best returns an empty result that tests false.
    EXPECT_FALSE(again.best("standard", 1));
    EXPECT_EQ(again.of("standard").size(), 1u);
    // The replay file lies in a replays folder next to records.ini. Index 0 appears as stage1 in
    // its name.
    EXPECT_EQ(again.replayPath("standard", 0), root.path() + "/state/kerbloom/replays/standard-stage1.kbreplay");
}

// What cannot be read is skipped with one line on stderr; what can is kept,
// and a save keeps the sections it did not understand.
TEST_F(RecordsTest, ADamagedFileKeepsWhatCanBeRead)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path) << "[standard/1]\ntime_ms=61000\nshots=10\nshots_on_cover=9\nwalkers_hit=0\nlife=500\n"
                        << "\x01garbage line\n"
                        << "[standard/2]\ntime_ms=-5\nshots=1\nshots_on_cover=1\nwalkers_hit=0\nlife=1\n"
                        << "[standard/3]\ntime_ms=1000\nshots=1\nshots_on_cover=9\nwalkers_hit=0\nlife=1\n"
                        << "[standard/0]\ntime_ms=1000\nshots=1\nshots_on_cover=1\nwalkers_hit=0\nlife=1\n"
                        << "[future]\nkept=yes\n";
    testing::internal::CaptureStderr();
    Records records(path);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("line 7 skipped"), std::string::npos) << said;
    ASSERT_EQ(records.of("standard").size(), 1u);
    EXPECT_EQ(records.best("standard", 0)->timeMs, 61000u);
    // 9 of 10 shots on cover give 90.
    EXPECT_EQ(records.best("standard", 0)->accuracyPercent(), 90);

    // Accepting the offer rewrites the file, and the unknown [future] section must survive that
    // rewrite.
    EXPECT_TRUE(records.offer("standard", 1, cleared(70'000, 10)));
    std::ifstream saved(path);
    const std::string text((std::istreambuf_iterator<char>(saved)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("[future]"), std::string::npos);
    EXPECT_EQ(Records(path).of("standard").size(), 2u);
}

TEST(PlayTime, IsMinutesSecondsAndTenths)
{
    EXPECT_EQ(formatPlayTime(0), "0:00.0");
    // 83,450 ms is 1 minute and 23.45 seconds. The tenths digit is 4, so the rest is cut off, not
    // rounded up.
    EXPECT_EQ(formatPlayTime(83'450), "1:23.4");
    // One hour shows as 60 minutes: minutes are not carried over into hours.
    EXPECT_EQ(formatPlayTime(3'600'000), "60:00.0");
}

} // namespace
} // namespace kerbloom
