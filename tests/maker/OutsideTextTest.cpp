// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Text from outside the maker's own fields: a crafted package's author cannot
// smuggle lines into the project file extract writes, so that a build of the
// extracted folder reads nothing outside it; every message has one size
// limit, checked from sizes before anything is read.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "content/ArchiveText.h"
#include "maker/PackageReader.h"
#include "maker/Project.h"
#include "support/Cp932.h"
#include "tests/maker/PackageFixture.h"

namespace fs = std::filesystem;

namespace {

bool contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

std::string cp932(const std::string& utf8)
{
    return *tovi::utf8ToCp932(utf8);
}

class OutsideText : public PackageFixture {
protected:
    // A one-stage package of the given author and picture names, whose
    // pictures differ from the canary.
    std::string craftedPackage(const std::string& name, const std::string& author, const std::string& titleName,
                               const std::string& stageName, const std::string& message = "1")
    {
        const fixtures::Bytes picture = fixtures::readFile(png("own.png", 1));
        return rawArchive(name, {manifest({"", titleName, stageName}),
                                 {tovi::kPictureEntry, 0, picture},
                                 text(author),
                                 {tovi::kPictureEntry, 0, picture},
                                 text(message),
                                 text("2"),
                                 text("3")});
    }
};

} // namespace

// A line break in the author is refused on reopen as damage (the author is
// one line of the staff roll; no maker writes one), so extract writes no
// project a build could be misled by; crafted picture names get names of
// their own inside the folder.
TEST_F(OutsideText, ExtractThenBuildReadsNothingOutsideTheFolder)
{
    // Beside the folders extract makes, so that "../v.png" fits in an author.
    const std::string canary = png("v.png", 7);
    const fixtures::Bytes canaryBytes = fixtures::readFile(canary);
    const std::string damaged = "データが正しくありません。\n\n";
    const struct {
        std::string author, titleName, stageName;
        std::string refusal; // empty: extracted
    } cases[] = {
        {"a\ntitle=../v.png", "t.png", "s.png", damaged},
        {"a\r\ntitle=../v.png", "t.png", "s.png", damaged},
        {"line1\nline2", "t.png", "s.png", damaged},
        {cp932("作者\ntitle = ") + canary, "t.png", "s.png", "作者名が長すぎます"},
        {cp932("作者"), canary, "../v.png", ""},
        {cp932("作者"), "t.png\ntitle = " + canary, "s.png\n", ""},
    };
    int n = 0;
    for (const auto& c : cases) {
        const std::string id = std::to_string(n++);
        const std::string package = craftedPackage("crafted" + id + ".ZUDA", c.author, c.titleName, c.stageName);
        const std::string folder = path("x" + id);
        const Outcome extracted = runMaker({"extract", package, folder, "--no-password"});
        const bool extracts = c.refusal.empty();
        ASSERT_EQ(extracted.code == 0, extracts) << id << extracted.err;
        EXPECT_TRUE(extracted.err.starts_with(c.refusal)) << id << extracted.err;
        EXPECT_EQ(fs::exists(folder + "/project.txt"), extracts) << id;

        const std::string rebuilt = path("rebuilt" + id + ".ZUDA");
        const Outcome built = runMaker({"build", folder + "/project.txt", "-o", rebuilt, "--no-password"});
        EXPECT_EQ(built.code == 0, extracts) << id << built.err;
        if (!fs::exists(rebuilt))
            continue;
        const fixtures::Bytes bytes = fixtures::readFile(rebuilt);
        EXPECT_EQ(std::search(bytes.begin(), bytes.end(), canaryBytes.begin(), canaryBytes.end()), bytes.end()) << id;
        const maker::PackageContents again = reopen(rebuilt);
        EXPECT_TRUE(again.titlePath.starts_with(rebuilt)) << again.titlePath;
    }
}

// The project file's reader and writer agree: a value that would not stay one
// value on one line is refused when written.
TEST(ProjectText, EveryValueStaysOnItsLine)
{
    maker::Project project;
    project.title = "t.png";
    project.author = "作者";
    project.stages.push_back({"p.png", "s.txt", "c.txt", "m.txt"});
    const maker::Project read = maker::Project::parse(project.render(), "p.txt");
    EXPECT_EQ(read.author, "作者");
    EXPECT_EQ(read.stages[0].pictureMessage, "m.txt");
    for (std::string maker::Project::*field : {&maker::Project::title, &maker::Project::author}) {
        maker::Project broken = project;
        broken.*field += "\ntitle = /etc/passwd";
        EXPECT_THROW(broken.render(), tovi::Error);
    }
    project.stages[0].start = "s.txt\r";
    EXPECT_THROW(project.render(), tovi::Error);
}

// One limit for a message wherever it comes from: a message file (by its
// size, before it is read), a stage typed in the maker, a package's entry on
// reopen, info and extract (by its directory record); the message names the
// field, the size and the limit.
TEST_F(OutsideText, AMessageBeyondTheLimitIsRefusedByItsSize)
{
    const uint64_t over = content::kLongestMessage + 1;
    const std::string limit =
        "(" + std::to_string(over) + " バイト、" + std::to_string(content::kLongestMessage) + " バイトまで)";
    png("t.png");
    png("s.png");
    for (const char* name : {"ok.txt", "huge.txt"})
        fixtures::writeFile(path(name), {'m'});
    fs::resize_file(path("huge.txt"), over);
    fs::create_directory(path("folder.txt"));
    const auto project = [&](const std::string& start) {
        const std::string text = "title = t.png\n[stage]\npicture = s.png\nstart = " + start +
                                 "\nclear = ok.txt\npicture-message = ok.txt\n";
        fixtures::writeFile(path("project.txt"), fixtures::Bytes(text.begin(), text.end()));
        return runMaker({"build", path("project.txt"), "-o", path("p.ZUDA"), "--no-password"});
    };
    const Outcome huge = project("huge.txt");
    EXPECT_EQ(huge.code, 1);
    EXPECT_TRUE(contains(huge.err, "メッセージファイル " + path("huge.txt") + " が長すぎます" + limit)) << huge.err;
    const Outcome folder = project("folder.txt");
    EXPECT_EQ(folder.code, 1);
    EXPECT_TRUE(contains(folder.err, "ファイルではありません。")) << folder.err;
    EXPECT_FALSE(fs::exists(path("p.ZUDA")));

    maker::StageRecord typed = stage(path("s.png"));
    typed.clearMessage = std::string(over, 'a');
    EXPECT_EQ(errorOf([&] { build(plan(path("t.png"), {typed}), path("typed.ZUDA")); }),
              "ステージ1のクリア時のメッセージが長すぎます" + limit + "。");

    const std::string package = craftedPackage("long.ZUDA", "a", "t.png", "s.png", std::string(over, 'a'));
    const std::string refused = "ステージ1のスタート時のメッセージが長すぎます" + limit + "。\n";
    EXPECT_EQ(errorOf([&] { reopen(package); }) + "\n", refused);
    const Outcome info = runMaker({"info", package});
    EXPECT_EQ(info.code, 1);
    EXPECT_TRUE(contains(info.out, "  4\tdata\t" + std::to_string(over + 1) + " バイト")) << info.out;
    EXPECT_TRUE(contains(info.out, "長すぎます")) << info.out;
    EXPECT_EQ(info.err, refused);
    EXPECT_EQ(runMaker({"extract", package, path("x"), "--no-password"}).err, refused);

    const std::string longAuthor = craftedPackage("author.ZUDA", std::string(19, 'a'), "t.png", "s.png");
    EXPECT_EQ(errorOf([&] { reopen(longAuthor); }), "作者名が長すぎます(19 バイト、18 バイトまで)。");
}
