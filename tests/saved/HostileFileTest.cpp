// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Saved files as a careless user or an attacker leaves them: whatever the
// progress file is, the game starts with every good entry, says at most one
// line, and its next saves neither crash, nor fail for ever, nor lose what
// the file held.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "game/saved/Progress.h"
#include "support/File.h"
#include "tests/saved/SavedText.h"

namespace kerbloom {
namespace {

namespace fs = std::filesystem;

constexpr const char* kGood = "[furthest_stage]\nstandard=3\npackage-aa=5\n";
// Who the game runs as when the tests run as root: file modes bind it.
constexpr uid_t kNormalUser = 65534;

using test::contentOf;
using test::linesOf;

void write(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

std::string dottedKey(int parts)
{
    std::string key = "a";
    for (int i = 1; i < parts; ++i)
        key += ".a";
    return key;
}

struct Case {
    const char* name;
    std::function<void(const std::string& path)> make;
    // The file is there but not to be read: nothing of it is used, it is
    // never replaced, and saving works again once the user removes it.
    bool unreadable;
    // Lines said in a whole run: on reading, none on saving.
    int saidOnRead;
    // Entries besides the good ones that the file keeps through a save.
    std::map<std::string, int> alsoKept;
};

void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

const std::string kLongKey = dottedKey(100000);

const Case kCases[] = {
    {"dotted key", [](const std::string& p) { write(p, std::string(kGood) + "a.b=4\n"); }, false, 0, {{"a.b", 4}}},
    {"key of 100,000 dotted parts",
     [](const std::string& p) { write(p, std::string(kGood) + kLongKey + "=2\n"); },
     false,
     0,
     {{kLongKey, 2}}},
    {"FIFO", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); }, true, 1, {}},
    {"directory", [](const std::string& p) { fs::create_directory(p + "/"); }, true, 1, {}},
    {"link to a device", [](const std::string& p) { fs::create_symlink("/dev/zero", p); }, true, 1, {}},
    {"10 MB", [](const std::string& p) { write(p, kGood + std::string(10'000'000, '#')); }, true, 1, {}},
    {"one bad line among good ones",
     [](const std::string& p) { write(p, "[furthest_stage]\nstandard=3\n\x01garbage\xff\npackage-aa=5\n"); },
     false,
     1,
     {}},
    {"duplicate keys", [](const std::string& p) { write(p, std::string(kGood) + "standard=9\n"); }, false, 1, {}},
    {"unreadable", [](const std::string& p) { write(p, kGood), fs::permissions(p, fs::perms::none); }, true, 1, {}},
};

class HostileFile : public testing::TestWithParam<Case> {
protected:
    tovi::TempDir root{"kerbloom-hostile"};
    std::string folder = root.path() + "/state";
    std::string path = folder + "/progress.ini";

    void SetUp() override { fs::create_directories(folder); }

    // Runs the game's side as a user that file modes bind.
    void asNormalUser(const std::function<void()>& steps)
    {
        if (geteuid() != 0) {
            steps();
            return;
        }
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            fs::permissions(root.path(), fs::perms::all);
            fs::permissions(folder, fs::perms::all);
            if (setgid(kNormalUser) != 0 || setuid(kNormalUser) != 0)
                std::_Exit(2);
            steps();
            std::_Exit(testing::Test::HasFailure() ? 1 : 0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "as a normal user: " << status;
    }
};

TEST_P(HostileFile, TheGameStartsKeepsEveryGoodEntryAndItsSavesDoNoHarm)
{
    const Case& c = GetParam();
    c.make(path);
    const auto before = fs::symlink_status(path);
    const bool regular = before.type() == fs::file_type::regular;
    const std::string bytesBefore = regular ? contentOf(path) : "";

    asNormalUser([&] {
        testing::internal::CaptureStderr();
        Progress progress(path);
        progress.reach(Progress::kStandardKey, 7);
        progress.reach("package-bb", 1);
        progress.reach(Progress::kStandardKey, 8);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(linesOf(said), c.saidOnRead) << said;
        EXPECT_EQ(progress.furthest(Progress::kStandardKey), 8);
        if (c.unreadable)
            return;
        Progress again(path);
        EXPECT_EQ(again.furthest(Progress::kStandardKey), 8);
        EXPECT_EQ(again.furthest("package-aa"), 5);
        EXPECT_EQ(again.furthest("package-bb"), 1);
        for (const auto& [key, stage] : c.alsoKept)
            EXPECT_EQ(again.furthest(key), stage);
    });
    if (!c.unreadable)
        return;
    EXPECT_EQ(fs::symlink_status(path).type(), before.type());
    if (regular) {
        EXPECT_EQ(contentOf(path), bytesBefore);
    }

    fs::remove_all(path); // the user removes it
    Progress fresh(path);
    fresh.reach(Progress::kStandardKey, 2);
    EXPECT_EQ(Progress(path).furthest(Progress::kStandardKey), 2);
}

INSTANTIATE_TEST_SUITE_P(Cases, HostileFile, testing::ValuesIn(kCases), [](const auto& info) {
    std::string name = info.param.name;
    std::replace_if(
        name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
});

// A file the user made read-only is read but never replaced; a save keeps a
// file's mode.
TEST(SavedFileMode, AReadOnlyFileIsReadButKeptAndASaveKeepsTheMode)
{
    tovi::TempDir root{"kerbloom-mode"};
    const std::string path = root.path() + "/progress.ini";
    write(path, kGood);
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read);
    testing::internal::CaptureStderr();
    Progress progress(path);
    EXPECT_EQ(progress.furthest(Progress::kStandardKey), 3);
    progress.reach(Progress::kStandardKey, 4);
    progress.reach(Progress::kStandardKey, 5);
    EXPECT_EQ(linesOf(testing::internal::GetCapturedStderr()), 1);
    EXPECT_EQ(contentOf(path), kGood);

    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
    progress.reach(Progress::kStandardKey, 6);
    EXPECT_EQ(Progress(path).furthest(Progress::kStandardKey), 6);
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

} // namespace
} // namespace kerbloom
