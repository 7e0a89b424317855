// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

#include "support/Error.h"
#include "support/File.h"
#include "support/FileIterator.h"

using namespace tovi;

namespace {

// Returns the FileError's code, or -1 when f throws nothing. Any other exception passes through.
template <typename F>
int fileErrorCode(F&& f)
{
    try {
        f();
    } catch (const FileError& e) {
        return e.code();
    }
    return -1;
}

// A temporary ofstream creates or truncates the file and closes it when the statement ends.
void touch(const std::string& path, const std::string& content = "x")
{
    std::ofstream(path) << content;
}

std::vector<std::string> listAll(FileIterator& it)
{
    std::vector<std::string> found;
    while (it.hasNext())
        found.push_back(it.next());
    return found;
}

// Each test gets its own temporary folder, which TempDir removes with its contents when the
// fixture is destroyed.
class FileTest : public ::testing::Test {
protected:
    TempDir temp{"kerbloom-file-test"};
    std::string at(const std::string& name) const { return temp.path() + "/" + name; }
};

} // namespace

TEST(FullPath, AbsoluteAndNormalisedWithoutExisting)
{
    const std::string cwd = std::filesystem::current_path().string();
    struct Case {
        std::string name, expected;
    };
    // Dots and trailing slashes are resolved without the path having to exist, and ".." at the
    // root stays at the root. A relative name is joined to the working folder.
    const Case cases[] = {
        {"/a/b/../c/./d", "/a/c/d"}, {"/a/b/", "/a/b"}, {"/", "/"}, {"/..", "/"}, {"nowhere/x", cwd + "/nowhere/x"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fullPath(c.name), c.expected) << c.name;
    EXPECT_EQ(fileErrorCode([] { fullPath(""); }), FileError::BadName);
}

TEST(FullPath, ParentOfRootIsFileErrorFive)
{
    EXPECT_EQ(Dir("/a/b").parent().path(), "/a");
    EXPECT_EQ(Dir("/a").parent().path(), "/");
    EXPECT_EQ(fileErrorCode([] { Dir("/").parent(); }), FileError::NoParent);
}

TEST_F(FileTest, DirCreatesTheMissingChain)
{
    Dir(at("a"), true);
    // Passing true creates every missing folder on the way, here b and c under the existing a.
    Dir c(at("a/b/c"), true);
    EXPECT_TRUE(c.exists());
    EXPECT_TRUE(Dir(at("a/b")).exists());
}

TEST_F(FileTest, FileAndDirRefuseTheOtherKind)
{
    touch(at("f"));
    Dir(at("d"), true);
    EXPECT_EQ(fileErrorCode([&] { Dir{at("f")}; }), FileError::NotDirectory);
    EXPECT_EQ(fileErrorCode([&] { File{at("d")}; }), FileError::NotFile);
    try {
        File{at("d")};
    } catch (const FileError& e) {
        // The error's detail is the path exactly as passed in.
        EXPECT_EQ(e.detail(), at("d"));
    }
    // The file in the way is named as not being a folder.
    EXPECT_EQ(fileErrorCode([&] { Dir(at("f/sub"), true); }), FileError::NotDirectory);
}

TEST_F(FileTest, MissingFileHasNoSizeOrTimeAndCreateParentMakesOnlyTheFolder)
{
    // With true only the parent folders are made. The absent file reports size 0 and a default
    // FileTime.
    const File missing(at("m/n/file.bin"), true);
    EXPECT_EQ(missing.size(), 0u);
    EXPECT_EQ(missing.modified(), FileTime{});
    EXPECT_TRUE(Dir(at("m/n")).exists());
    EXPECT_FALSE(missing.exists());

    touch(at("m/n/file.bin"), "12345");
    const File present(at("m/n/file.bin"));
    EXPECT_EQ(present.size(), 5u);
    EXPECT_GE(present.modified().year, 2020);
}

TEST_F(FileTest, RemoveDeletesEverythingAndToleratesAbsence)
{
    Dir(at("r/s/t"), true);
    touch(at("r/one"));
    touch(at("r/s/two"));
    // A link to a folder outside is removed, not followed.
    Dir(at("outside"), true);
    touch(at("outside/keep"));
    ASSERT_EQ(::symlink(at("outside").c_str(), at("r/s/link").c_str()), 0);

    Dir(at("r")).remove();
    EXPECT_FALSE(Dir(at("r")).exists());
    EXPECT_TRUE(File(at("outside/keep")).exists());
    Dir(at("r")).remove(); // absent: nothing to do
    // A File inside a folder already removed can also be removed without error.
    File(at("r/one")).remove();
}

TEST_F(FileTest, CreateTempDirTakesTheFirstFreeSuffix)
{
    // TMPDIR points at this test's folder so createTempDir works there. It is unset at the end so
    // later tests use the usual place.
    setenv("TMPDIR", temp.path().c_str(), 1);
    Dir(at("ZUD"), true);
    Dir(at("ZUD0"), true);
    // With ZUD and ZUD0 taken, suffix 1 is used. Once every hex suffix from 0 to ff is taken as
    // well, creation fails.
    EXPECT_EQ(createTempDir("ZUD").path(), at("ZUD1"));

    for (int i = 0; i <= 0xff; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "ZUD%x", i);
        Dir(at(name), true);
    }
    EXPECT_EQ(fileErrorCode([] { createTempDir("ZUD"); }), FileError::TempDirectoryFailed);

    {
        // Owned is free, so it gets its bare name, and leaving the block removes it along with the
        // file inside.
        TempDir owned("Owned");
        EXPECT_EQ(owned.path(), at("Owned"));
        touch(owned.path() + "/inside");
    }
    EXPECT_FALSE(Dir(at("Owned")).exists());
    unsetenv("TMPDIR");
}

TEST_F(FileTest, IteratorListsMatchingFilesOnly)
{
    touch(at("a.ZUDA"));
    touch(at("lower.zuda"));
    touch(at("b.txt"));
    Dir(at("x.ZUDA"), true);
    FileIterator it(Dir(temp.path()), "*.ZUDA", false);
    const auto found = listAll(it);
    // Matching ignores letter case, so lower.zuda is listed while the folder x.ZUDA is not. After
    // the last name, next() returns an empty string.
    EXPECT_EQ(std::set<std::string>(found.begin(), found.end()),
              (std::set<std::string>{at("a.ZUDA"), at("lower.zuda")}));
    EXPECT_EQ(it.next(), "");
}

TEST_F(FileTest, IteratorWithoutMatchesHasNothing)
{
    touch(at("b.txt"));
    FileIterator it(temp.path(), "*.ZUDA", false);
    EXPECT_FALSE(it.hasNext());
    // A folder that does not exist yields no names rather than an error.
    FileIterator empty(temp.path() + "/no-such-folder", "*.*", true);
    EXPECT_FALSE(empty.hasNext());
}

TEST_F(FileTest, RecursiveIteratorDescendsDepthFirst)
{
    Dir(at("top/empty"), true);
    Dir(at("top/one/deeper"), true);
    touch(at("top/one/deeper/p.ZUDA"));
    touch(at("top/one/q.zuda"));
    touch(at("top/skip.txt"));
    FileIterator it(at("top"), "*.ZUDA", true);
    const auto found = listAll(it);
    // The files of a folder come before those of its subfolders.
    ASSERT_EQ(found.size(), 2u);
    // The empty folder adds nothing, and skip.txt does not match.
    EXPECT_EQ(found[0], at("top/one/q.zuda"));
    EXPECT_EQ(found[1], at("top/one/deeper/p.ZUDA"));
}

TEST(Pattern, WildcardsIgnoreLetterCase)
{
    struct Case {
        const char* name;
        const char* pattern;
        bool matches;
    };
    // "*" matches any run including none, and "?" matches exactly one character. The whole name
    // must match, so "x.ZUDA.bak" fails, while "*.*" accepts a name without a dot.
    const Case cases[] = {
        {"a.b.ZUDA", "*.ZUDA", true}, {"A.zuda", "*.ZUDA", true}, {"zuda", "*.ZUDA", false},       {"abc", "a?c", true},
        {"ac", "a?c", false},         {"noext", "*.*", true},     {"x.ZUDA.bak", "*.ZUDA", false}, {"", "*", true},
        {"ab", "a**b", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(matchesPattern(c.name, c.pattern), c.matches) << c.name << " ~ " << c.pattern;
}
