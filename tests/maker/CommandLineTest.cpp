// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The command line: build from a project file, info, extract, and the way it
// takes passwords and reports failures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "maker/CommandLine.h"
#include "maker/Project.h"
#include "maker/ProjectWriter.h"
#include "tests/maker/PackageFixture.h"

namespace fs = std::filesystem;

namespace {

bool contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// Adds one helper to PackageFixture: writeProject, which puts a complete two-stage project into
// the scratch folder. The tests then drive the maker through runMaker and read the exit code and
// captured output from its Outcome.
class CommandLine : public PackageFixture {
protected:
    // A project of two stages in the scratch folder, its password in a file.
    std::string writeProject(const std::string& password = "file:pw.txt")
    {
        png("title.png");
        bmp("s1.bmp", 640, 480, 1);
        jpeg("s2.jpg", 2);
        // The trailing newline is not part of the password. PasswordsComeOnlyFromSafePlaces shows
        // that a file holding only a newline counts as empty.
        fixtures::writeFile(path("pw.txt"), {'s', 'e', 'c', 'r', 'e', 't', '\n'});
        // The message files vary on purpose: one has leading bytes before its text, one has no
        // final newline and one ends in CRLF. Together they exercise how the maker normalises
        // message text on the way in and out.
        const std::pair<const char*, std::string> texts[] = {{"1s.txt", "\xEF\xBB\xBFはじめ\n二行目\n"},
                                                             {"1c.txt", "クリア\n"},
                                                             {"1p.txt", "絵"},
                                                             {"2s.txt", "次"},
                                                             {"2c.txt", "おわり\r\n"},
                                                             {"2p.txt", "絵2\n"}};
        for (const auto& [name, text] : texts)
            fixtures::writeFile(path(name), fixtures::Bytes(text.begin(), text.end()));
        // Top-level keys come first, then two [stage] sections of the same four keys each. The
        // password value is spliced in: "file:pw.txt" makes the build read the password from that
        // file, and "none" builds without one.
        const std::string project = "# test\ntitle = title.png\nauthor = 作者\npassword = " + password +
                                    "\n[stage]\npicture = s1.bmp\nstart = 1s.txt\nclear = 1c.txt\n"
                                    "picture-message = 1p.txt\n\n[stage]\npicture = s2.jpg\nstart = 2s.txt\n"
                                    "clear = 2c.txt\npicture-message = 2p.txt\n";
        fixtures::writeFile(path("project.txt"), fixtures::Bytes(project.begin(), project.end()));
        return path("project.txt");
    }
};

} // namespace

TEST_F(CommandLine, BuildInfoExtractAndBuildAgain)
{
    // The password comes from the project's own file: line, so no password option is given.
    const Outcome built = runMaker({"build", writeProject(), "-o", path("p.ZUDA")});
    ASSERT_EQ(built.code, 0) << built.err;

    // Info needs no password. With one title and two stages of four entries each, the entries are
    // 0 manifest, 1 title, 2 author, 3 to 6 stage one and 7 to 10 stage two, so entry 7 is stage
    // two's picture, the JPEG s2.jpg.
    const Outcome info = runMaker({"info", path("p.ZUDA")});
    EXPECT_EQ(info.code, 0);
    EXPECT_TRUE(contains(info.out, "ステージ数: 2")) << info.out;
    EXPECT_TRUE(contains(info.out, "作者名: 作者"));
    EXPECT_TRUE(contains(info.out, "編集パスワード: あり (検証子)"));
    EXPECT_TRUE(contains(info.out, "  7\tpicture/JPEG"));

    // Extract must decrypt, so it takes the password from the file; it writes project.txt with
    // pictures/ and messages/ beside it.
    const Outcome extracted = runMaker({"extract", path("p.ZUDA"), path("x"), "--password-file", path("pw.txt")});
    ASSERT_EQ(extracted.code, 0) << extracted.err;
    const maker::Project project = maker::Project::load(path("x/project.txt"));
    // Pictures are renamed under pictures/. The password itself is not written into the extracted
    // project; the value prompt stands there instead.
    EXPECT_EQ(project.stages[0].picture, "pictures/s1.bmp");
    EXPECT_EQ(project.password, "prompt");
    const fixtures::Bytes start = fixtures::readFile(path("x/messages/stage1-start.txt"));
    // The leading bytes of 1s.txt do not reach the extracted file, but its trailing newline does.
    EXPECT_EQ(std::string(start.begin(), start.end()), "はじめ\n二行目\n");

    // The extracted s1.bmp holds PNG data; building from it again works.
    setenv("KERBLOOM_TEST_PASSWORD", "other", 1);
    const Outcome rebuilt =
        runMaker({"build", path("x/project.txt"), "-o", path("q.ZUDA"), "--password-env", "KERBLOOM_TEST_PASSWORD"});
    EXPECT_EQ(rebuilt.code, 0) << rebuilt.err;
    // The rebuilt package carries the new password, so it only reopens with "other".
    const maker::PackageContents again = reopen(path("q.ZUDA"), "other");
    // Reopened messages lose a trailing CRLF or newline but keep inner line breaks, so "おわり\r\n"
    // comes back as "おわり".
    EXPECT_EQ(again.stages[1].clearMessage, "おわり");
    EXPECT_EQ(again.stages[0].startMessage, "はじめ\n二行目");
    // The JPEG is stored byte for byte, unlike the BMP, whose data becomes PNG.
    EXPECT_EQ(fixtures::readFile(again.stages[1].picturePath), fixtures::readFile(path("s2.jpg")));
}

TEST_F(CommandLine, PasswordsComeOnlyFromSafePlaces)
{
    const std::string project = writeProject("none");
    // A password typed as an argument, or --no-password together with --password-file, is a usage
    // error with exit code 2 rather than 1.
    EXPECT_EQ(runMaker({"build", project, "-o", path("p.ZUDA"), "--password", "secret"}).code, 2);
    EXPECT_EQ(runMaker({"build", project, "-o", path("p.ZUDA"), "--no-password", "--password-file", "x"}).code, 2);
    fixtures::writeFile(path("empty.txt"), {'\n'});
    // A password file with nothing but a newline is refused with exit code 1, and the message
    // points to --no-password as the way to build without one.
    const Outcome empty = runMaker({"build", project, "-o", path("p.ZUDA"), "--password-file", path("empty.txt")});
    EXPECT_EQ(empty.code, 1);
    EXPECT_TRUE(contains(empty.err, "--no-password"));
    // With password = none in the project, no option is needed and reopen works without a
    // password.
    ASSERT_EQ(runMaker({"build", project, "-o", path("p.ZUDA")}).code, 0);
    EXPECT_EQ(reopen(path("p.ZUDA")).stages.size(), 2u);
}

TEST_F(CommandLine, WrongPasswordAndDamageAreReported)
{
    ASSERT_EQ(runMaker({"build", writeProject(), "-o", path("p.ZUDA")}).code, 0);
    setenv("KERBLOOM_TEST_PASSWORD", "wrong", 1);
    // A wrong password gives exit code 1 and this exact single line, and the target folder is
    // never created.
    const Outcome wrong = runMaker({"extract", path("p.ZUDA"), path("x"), "--password-env", "KERBLOOM_TEST_PASSWORD"});
    EXPECT_EQ(wrong.code, 1);
    EXPECT_EQ(wrong.err, "パスワードが一致しません。\n");
    EXPECT_FALSE(fs::exists(path("x")));

    // Damage the padding of the last entry, where the check byte always notices.
    fixtures::Bytes bytes = fixtures::readFile(path("p.ZUDA"));
    // The last byte lies in the padding of entry 10, the last of the eleven entries.
    bytes.back() ^= 0x5A;
    fixtures::writeFile(path("p.ZUDA"), bytes);
    // Info still prints its listing, marking entry 10 as abnormal, yet exits 1. Its error text is
    // the damage line, a blank line, then the package path.
    const Outcome info = runMaker({"info", path("p.ZUDA")});
    EXPECT_EQ(info.code, 1);
    EXPECT_TRUE(contains(info.out, "  10\tdata")) << info.out;
    EXPECT_TRUE(contains(info.out, "異常"));
    EXPECT_EQ(info.err, "データが正しくありません。\n\n" + path("p.ZUDA") + "\n");
}

TEST_F(CommandLine, PictureFailureShowsBothMessages)
{
    const std::string project = writeProject("none");
    // A one-byte s2.jpg cannot decode. The error gives the decoder's sentence, then a line naming
    // stage two's picture, a blank line and the path, and no package file is left behind.
    fixtures::writeFile(path("s2.jpg"), {'x'});
    const Outcome r = runMaker({"build", project, "-o", path("p.ZUDA")});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, "イメージの展開に失敗しました。\nステージ2の画像: 画像ファイルがロードできません。\n\n" +
                         path("s2.jpg") + "\n");
    EXPECT_FALSE(fs::exists(path("p.ZUDA")));
}

TEST(ProjectFile, MistakesNameTheirLine)
{
    const struct {
        std::string text, message;
    } cases[] = {
        {"title = a.png\ncolour = red\n", "プロジェクトファイル p.txt の 2 行目: 不明なキーです: colour"},
        {"title a.png\n", "プロジェクトファイル p.txt の 1 行目: 「キー = 値」の形ではありません。"},
        {"[stage]\npicture = a.png\nstart = s\nclear = c\n",
         "プロジェクトファイル p.txt のステージ1に picture-message がありません。"},
        {"title = a.png\n# again\ntitle = b.png\n",
         "プロジェクトファイル p.txt の 3 行目: title が2回指定されています。"},
        {"[stage]\npicture = a.png\n[stage]\npicture = b.png\npicture = c.png\n",
         "プロジェクトファイル p.txt の 5 行目: picture が2回指定されています。"},
    };
    // parse must throw tovi::Error for every case, and a case that parses is recorded as a
    // failure.
    for (const auto& c : cases) {
        try {
            maker::Project::parse(c.text, "p.txt");
            ADD_FAILURE() << c.text;
        } catch (const tovi::Error& e) {
            EXPECT_EQ(e.message(), c.message);
        }
    }
}

TEST(CommandLineHelp, ExplainsEveryCommand)
{
    // The help text has to mention each command, the fit and crop options, both password sources
    // and the [stage] section.
    const Outcome help = runMaker({"--help"});
    EXPECT_EQ(help.code, 0);
    for (const char* word :
         {"build", "info", "extract", "fit", "--crop", "--password-file", "--password-env", "[stage]"})
        EXPECT_TRUE(contains(help.out, word)) << word;
    // No arguments, or an unknown command, is a usage error with exit code 2.
    EXPECT_EQ(runMaker({}).code, 2);
    EXPECT_EQ(runMaker({"frobnicate"}).code, 2);
}

TEST(CommandLineVersion, NamesTheProgramAndItsLicence)
{
    const Outcome version = runMaker({"--version"});
    EXPECT_EQ(version.code, 0) << version.err;
    // The output starts with the program name followed by a space and names the licence; any extra
    // argument after --version is a usage error.
    EXPECT_TRUE(version.out.starts_with("kerbloom-maker ")) << version.out;
    EXPECT_TRUE(contains(version.out, "GPL-3.0-or-later")) << version.out;
    EXPECT_EQ(runMaker({"--version", "extra"}).code, 2);
}

namespace {

// A file manager starts the maker with the one package to open; everything
// else stays the command line's.
TEST_F(CommandLine, OnlyAPackageAloneOpensTheDialogs)
{
    // An existing file opens even without a .ZUDA extension.
    const std::string existing = path("any-name");
    std::ofstream(existing) << "x";
    struct Case {
        std::vector<std::string> args;
        bool opens;
    };
    // A lone argument opens when it names an existing file, or ends in .zuda in any letter case
    // even if absent. Commands, options, a name starting with a dash, a wrong extension, two
    // arguments and a command followed by a package all stay with the command line.
    const Case cases[] = {
        {{existing}, true},
        {{"/nowhere/Demo.ZUDA"}, true},
        {{"demo.zuda"}, true},
        {{"/nowhere/demo.ZuDa"}, true},
        {{}, false},
        {{"build"}, false},
        {{"info"}, false},
        {{"extract"}, false},
        {{"help"}, false},
        {{"--help"}, false},
        {{"-h"}, false},
        {{"--version"}, false},
        {{"--no-password"}, false},
        {{"-.ZUDA"}, false},
        {{"frobnicate"}, false},
        {{"/nowhere/Demo.ZUD"}, false},
        {{".zud"}, false},
        {{existing, existing}, false},
        {{"info", "Demo.ZUDA"}, false},
    };
    for (const Case& c : cases) {
        const std::optional<std::string> package = maker::packageToOpen(c.args);
        EXPECT_EQ(package.has_value(), c.opens) << (c.args.empty() ? "(none)" : c.args[0]);
        // When a package is returned, it equals the argument unchanged. For the cases that do not
        // open, value_or makes this check hold trivially.
        EXPECT_EQ(package.value_or(c.args.empty() ? std::string() : c.args[0]),
                  c.args.empty() ? std::string() : c.args[0]);
    }
}

} // namespace

// A reopened package keeps a picture made from a BMP file as PNG data under
// its .bmp name; a project saved from it names each picture by its content.
TEST_F(CommandLine, ASavedProjectNamesPicturesByTheirContent)
{
    const std::string project = writeProject("none");
    ASSERT_EQ(runMaker({"build", project, "-o", path("p.ZUDA")}).code, 0);
    const maker::PackageContents reopened = reopen(path("p.ZUDA"));
    ASSERT_TRUE(reopened.stages[0].picturePath.ends_with("/s1.bmp"));

    // The writer gets the reopened contents and the password value "none". The title goes under
    // pictures/ and s1.bmp, holding PNG data, is saved as s1.png, while the JPEG keeps its name.
    maker::ProjectWriter::save(reopened, "none", path("saved/project.txt"));
    const maker::Project saved = maker::Project::load(path("saved/project.txt"));
    EXPECT_EQ(saved.title, "pictures/title.png");
    EXPECT_EQ(saved.stages[0].picture, "pictures/s1.png");
    EXPECT_EQ(saved.stages[1].picture, "pictures/s2.jpg");
    // The saved project builds again, so the names it writes point to files that exist.
    EXPECT_EQ(runMaker({"build", path("saved/project.txt"), "-o", path("q.ZUDA")}).code, 0);
}

// A message file names where its text goes wrong: bytes that are not UTF-8
// (a file saved as Shift_JIS), or a character CP932 cannot hold.
TEST_F(CommandLine, MessageFileFaultsNameTheirPlace)
{
    const std::string project = writeProject("none");
    const struct {
        std::string text;
        std::string message;
    } cases[] = {
        {"はじめ\n\x82\xA0\n",
         "メッセージファイルが UTF-8 ではありません(2 行目)。UTF-8 で保存し直してください。\n" + path("1s.txt")},
        {"一行目\n二行目に🍣\n", "ステージ1のスタート時のメッセージにCP932(シフトJIS)で表せない文字が含まれています。"
                                "(2 行目 5 文字目の「🍣」U+1F363)"},
    };
    for (const auto& c : cases) {
        // Each case overwrites stage one's start message in the same project, and every build must
        // exit 1 with exactly that message.
        fixtures::writeFile(path("1s.txt"), fixtures::Bytes(c.text.begin(), c.text.end()));
        const Outcome r = runMaker({"build", project, "-o", path("p.ZUDA")});
        EXPECT_EQ(r.code, 1);
        EXPECT_EQ(r.err, c.message + "\n");
    }
}
