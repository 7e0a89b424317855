// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The furthest stage per data set: kept across runs, raised only, forgotten
// for one data set without touching the others; packages known by content.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "game/saved/Progress.h"
#include "support/AirWriter.h"
#include "support/File.h"
#include "support/FileStream.h"
#include "support/Random.h"

namespace kerbloom {
namespace {

// Each test gets its own temporary folder. The progress file lies two folders below it, and
// neither folder exists at the start, so the first save has to create them.
class ProgressTest : public testing::Test {
protected:
    // A package of a manifest and one data entry holding text; seed picks
    // the scramble bytes, manifest stands for a password verifier's salt.
    std::string package(const std::string& name, const std::string& text, uint32_t seed = 1,
                        const std::string& manifest = std::string(1, '\0'))
    {
        const std::string path = root.path() + "/" + name;
        tovi::FileWriteStream out(path);
        // The seed fixes the package's bytes, so the same seed and manifest give the same file
        // again.
        tovi::Random random(seed, [] { return 7; });
        tovi::AirWriter writer(out, 2, random);
        // The manifest goes in as the first entry and the text as the second. The rebuild test
        // gives "salt A" and "salt B" here and still expects one key, so packageKey must not
        // depend on the first entry's bytes.
        writer.addData(std::vector<uint8_t>(manifest.begin(), manifest.end()));
        writer.addData(std::vector<uint8_t>(text.begin(), text.end()));
        writer.finish();
        // The stream is closed before the path is returned, so packageKey reads the whole written
        // file.
        out.close();
        return path;
    }

    // Declared before path, because members are initialised in declaration order and path's
    // initialiser calls root.path().
    tovi::TempDir root{"kerbloom-progress"};
    std::string path = root.path() + "/state/kerbloom/progress.ini";
};

TEST_F(ProgressTest, EachDataSetKeepsItsFurthestStageAcrossRuns)
{
    // The key comes from the package's content, so it is taken before any Progress object exists.
    const std::string summer = Progress::packageKey(package("summer.ZUDA", "summer pictures"));
    {
        Progress progress(path);
        EXPECT_EQ(progress.furthest(Progress::kStandardKey), 0);
        progress.reach(Progress::kStandardKey, 1);
        progress.reach(Progress::kStandardKey, 3);
        // reach only raises the value: after 1, 3 and 2 the stored stage stays 3, as the reread
        // below shows.
        progress.reach(Progress::kStandardKey, 2); // continued from an earlier stage
        progress.reach(summer, 5);
    }
    // A second object opened on the same path reads the file the first one wrote, so these values
    // come from disk.
    Progress again(path);
    EXPECT_EQ(again.furthest(Progress::kStandardKey), 3);
    EXPECT_EQ(again.furthest(summer), 5);

    // forget saves at once. Two fresh objects then read 0 for the standard set and still 5 for
    // summer.
    again.forget(Progress::kStandardKey);
    EXPECT_EQ(Progress(path).furthest(Progress::kStandardKey), 0);
    EXPECT_EQ(Progress(path).furthest(summer), 5);
}

TEST_F(ProgressTest, APackageIsKnownByItsContentNotItsName)
{
    const std::string a = Progress::packageKey(package("a.ZUDA", "same bytes"));
    EXPECT_EQ(Progress::packageKey(package("renamed.ZUDA", "same bytes")), a);
    // A single changed letter in the data gives a different key.
    EXPECT_NE(Progress::packageKey(package("b.ZUDA", "same byteS")), a);
    EXPECT_NE(a, Progress::kStandardKey);
    // A missing file gives an empty key.
    EXPECT_EQ(Progress::packageKey(root.path() + "/gone.ZUDA"), "");
    std::ofstream(root.path() + "/text.ZUDA") << "same bytes";
    // So does a plain text file that is not a package.
    EXPECT_EQ(Progress::packageKey(root.path() + "/text.ZUDA"), "");
}

TEST_F(ProgressTest, ARebuildOfTheSameContentKeepsItsKey)
{
    const std::string first = package("first.ZUDA", "same content", 1, "salt A");
    const std::string rebuilt = package("rebuilt.ZUDA", "same content", 2, "salt B");
    std::ifstream a(first, std::ios::binary), b(rebuilt, std::ios::binary);
    // The bytes must differ first, so the equal keys on the next line cannot come from identical
    // files.
    ASSERT_NE(std::string(std::istreambuf_iterator<char>(a), {}), std::string(std::istreambuf_iterator<char>(b), {}));
    EXPECT_EQ(Progress::packageKey(rebuilt), Progress::packageKey(first));
    // A non-empty key rules out both keys being empty failure results.
    EXPECT_NE(Progress::packageKey(first), "");
}

TEST_F(ProgressTest, WithoutAFileNothingIsWrittenAndADamagedFileCountsAsNoProgress)
{
    // Without a path, reach works in memory only, and no folder is made.
    Progress detached;
    detached.reach(Progress::kStandardKey, 4);
    EXPECT_EQ(detached.furthest(Progress::kStandardKey), 4);
    EXPECT_FALSE(std::filesystem::exists(root.path() + "/state"));

    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // The section header lacks its closing bracket, and standard=7 is not used: the game reads 0.
    std::ofstream(path) << "[furthest_stage\nstandard=7\n";
    testing::internal::CaptureStderr();
    Progress damaged(path);
    EXPECT_FALSE(testing::internal::GetCapturedStderr().empty());
    EXPECT_EQ(damaged.furthest(Progress::kStandardKey), 0);
    // The save replaces the damaged file, and a fresh reader gets 2.
    damaged.reach(Progress::kStandardKey, 2); // and is replaced by a sound one
    EXPECT_EQ(Progress(path).furthest(Progress::kStandardKey), 2);
}

} // namespace
} // namespace kerbloom
