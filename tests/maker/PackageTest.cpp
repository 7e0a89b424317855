// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Building packages and reopening them: layout, texts, pictures, names,
// passwords, refusals, and what crafted packages can and cannot do.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include <unistd.h>

#include "content/PasswordVerifier.h"
#include "maker/PackageReader.h"
#include "maker/PictureLoadError.h"
#include "maker/UniqueNameSet.h"
#include "support/Air.h"
#include "support/Cp932.h"
#include "support/FileStream.h"
#include "support/Image.h"
#include "support/ImageLoaderPNG.h"
#include "support/MemStream.h"
#include "tests/maker/PackageFixture.h"

namespace fs = std::filesystem;
using fixtures::Bytes;

namespace {

std::string cp932(const std::string& utf8)
{
    // The tests only pass text that converts, and the result of value() is used without a check.
    return tovi::utf8ToCp932(utf8).value();
}

// The manifest's strings, split at the NULs.
std::vector<std::string> manifestOf(const std::string& package)
{
    tovi::FileReadStream in(package);
    const tovi::Air air(in);
    // Record 0 is the manifest: the password field first, then the title's name, then each stage
    // picture's name.
    const std::vector<uint8_t> bytes = air.read(0);
    std::vector<std::string> strings;
    std::string current;
    for (uint8_t b : bytes) {
        if (b != 0) {
            current.push_back(static_cast<char>(b));
            continue;
        }
        // Bytes after the last NUL are dropped, so a string counts only once it is terminated; a
        // lone NUL gives one empty string.
        strings.push_back(current);
        current.clear();
    }
    return strings;
}

std::vector<std::string> filesIn(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // The names are sorted because directory_iterator gives no fixed order.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

TEST_F(PackageFixture, BuildThenReopenGivesEverythingBack)
{
    const std::string title = jpeg("title.jpg", 1);
    // This BMP uses a 124-byte info header rather than the default layout.
    const std::string first = bmp("x.bmp", 640, 480, 2, {.infoSize = 124});
    const std::string second = png("y.png", 3);
    build(plan(title, {stage(first, 1), stage(second, 2)}, "", "作者名テスト"), path("out.ZUDA"));

    {
        tovi::FileReadStream in(path("out.ZUDA"));
        const tovi::Air air(in);
        // There are 11 records: manifest, title picture and author, then four per stage (picture,
        // start, clear, picture message) for two stages, so 3 + 2×4.
        ASSERT_EQ(air.count(), 11u);
        // Subtype 1 marks JPEG. The JPEG is stored byte for byte, so its record is as long as the
        // source file, while the BMP is converted and stored under subtype 0.
        EXPECT_EQ(air.record(1).subtype, 1); // JPEG stored as JPEG
        EXPECT_EQ(air.record(1).size, fixtures::readFile(title).size());
        EXPECT_EQ(air.record(3).subtype, 0); // BMP stored as PNG
        // With no password, the first manifest byte is NUL because the empty password field ends
        // at once.
        EXPECT_EQ(air.read(0)[0], 0);        // no password
    }
    // The manifest keeps each source file name, including the BMP's extension, even though the
    // data it names is now PNG.
    EXPECT_EQ(manifestOf(path("out.ZUDA")), (std::vector<std::string>{"", "title.jpg", "x.bmp", "y.png"}));

    const maker::PackageContents contents = reopen(path("out.ZUDA"));
    EXPECT_EQ(contents.titlePath, path("out.ZUDA.d/title.jpg"));
    EXPECT_EQ(fixtures::readFile(contents.titlePath), fixtures::readFile(title));
    EXPECT_EQ(contents.author, "作者名テスト");
    ASSERT_EQ(contents.stages.size(), 2u);
    EXPECT_EQ(contents.stages[0].picturePath, path("out.ZUDA.d/x.bmp"));
    // The newline comes back as \n after being stored as CRLF.
    EXPECT_EQ(contents.stages[0].startMessage, "スタート1\n二行目");
    EXPECT_EQ(contents.stages[1].clearMessage, "クリア2");
    EXPECT_EQ(contents.stages[1].pictureMessage, "画像2");
    EXPECT_EQ(fixtures::readFile(contents.stages[1].picturePath), fixtures::readFile(second));

    // The BMP came back as PNG data of the same pixels.
    const Bytes extracted = fixtures::readFile(contents.stages[0].picturePath);
    tovi::MemReadStream pngIn(extracted.data(), static_cast<uint32_t>(extracted.size()));
    tovi::Image image;
    tovi::ImageLoaderPNG(pngIn).load(image);
    const tovi::Image expected = fixtures::patternImage(640, 480, 2);
    // 1920 × 480 bytes covers every pixel: 640 pixels × 3 bytes per row, for 480 rows.
    EXPECT_TRUE(std::equal(image.bits(), image.bits() + 1920 * 480, expected.bits()));
}

TEST_F(PackageFixture, TextsAreStoredAsCp932WithCrLfAndOneNul)
{
    build(plan(png("t.png"), {stage(png("s.png"))}), path("p.ZUDA"));
    tovi::FileReadStream in(path("p.ZUDA"));
    const tovi::Air air(in);
    // Index 4 is stage one's start message (manifest 0, title 1, author 2, picture 3). Its LF is
    // stored as CRLF, followed by exactly one NUL.
    const std::string expected = cp932("スタート1\r\n二行目") + '\0';
    const std::vector<uint8_t> start = air.read(4);
    EXPECT_EQ(std::string(start.begin(), start.end()), expected);
    // The default author from plan() is stored with one terminating NUL.
    EXPECT_EQ(air.size(2), cp932("作者").size() + 1);
}

TEST_F(PackageFixture, NameCp932CannotHoldIsLeftToTheGeneratedOne)
{
    build(plan(png("t😀.png"), {stage(jpeg("s.jpg"))}), path("p.ZUDA"));
    // The emoji has no CP932 form, so the title's name is stored empty and the reader names the
    // extracted file title.png from its subtype.
    EXPECT_EQ(manifestOf(path("p.ZUDA")), (std::vector<std::string>{"", "", "s.jpg"}));
    EXPECT_EQ(reopen(path("p.ZUDA")).titlePath, path("p.ZUDA.d/title.png"));
}

TEST_F(PackageFixture, EmptyAuthorIsStoredAsUnknown)
{
    build(plan(png("t.png"), {stage(png("s.png"))}, "", ""), path("p.ZUDA"));
    // An empty author is stored as a fallback name, which is what reopening gives back.
    EXPECT_EQ(reopen(path("p.ZUDA")).author, "不明");
}

TEST(UniqueNameSet, NamesFollowTheNumberingRule)
{
    // Each set starts with one name already taken. add returns a free name unchanged; otherwise it
    // returns the first free stem_N.ext, counting up from 0.
    maker::UniqueNameSet bg("bg.png");
    EXPECT_EQ(bg.add("bg.png"), "bg_0.png");
    EXPECT_EQ(bg.add("bg.png"), "bg_1.png");
    // A name with no extension gets its suffix at the end.
    maker::UniqueNameSet plain("title.png");
    EXPECT_EQ(plain.add("pic"), "pic");
    EXPECT_EQ(plain.add("pic"), "pic_0");
    maker::UniqueNameSet cased("A.png");
    // Names that differ only by case are distinct here: a.png is free beside A.png.
    EXPECT_EQ(cased.add("a.png"), "a.png");
    EXPECT_EQ(cased.add("a.png"), "a_0.png");
    maker::UniqueNameSet taken("a_0.png");
    // Because a_0.png is already taken, the second a.png skips to a_1.png.
    EXPECT_EQ(taken.add("a.png"), "a.png");
    EXPECT_EQ(taken.add("a.png"), "a_1.png");
}

TEST_F(PackageFixture, SameFileNamesGetUniqueNamesAndReopenSeparately)
{
    fs::create_directory(path("one"));
    fs::create_directory(path("two"));
    const std::string title = png("a.png", 1);
    fixtures::writeFile(path("one/a.png"), fixtures::makePng(640, 480, {}, 2));
    fixtures::writeFile(path("two/a.png"), fixtures::makePng(640, 480, {}, 3));
    build(plan(title, {stage(path("one/a.png")), stage(path("two/a.png"))}), path("p.ZUDA"));
    // The title a.png keeps the plain name. The two stage files of the same name, from different
    // folders, become a_0.png and a_1.png.
    EXPECT_EQ(manifestOf(path("p.ZUDA")), (std::vector<std::string>{"", "a.png", "a_0.png", "a_1.png"}));
    const maker::PackageContents contents = reopen(path("p.ZUDA"));
    // Stage two reads back the second folder's picture, so renaming did not swap the data.
    EXPECT_EQ(fixtures::readFile(contents.stages[1].picturePath), fixtures::readFile(path("two/a.png")));
}

TEST(PasswordVerifier, ThreeFormsOfTheField)
{
    const std::string verifier = content::makeVerifier("secret");
    // A verifier is printable ASCII with no spaces, longer than 20 bytes, never contains the
    // password, and differs on each call because of a salt.
    EXPECT_GT(verifier.size(), 20u);
    EXPECT_TRUE(std::all_of(verifier.begin(), verifier.end(), [](char c) { return c > 0x20 && c < 0x7F; }));
    EXPECT_EQ(verifier.find("secret"), std::string::npos);
    EXPECT_NE(content::makeVerifier("secret"), verifier); // salted

    const std::string twenty(20, 'p');
    const struct {
        std::string typed, field;
        bool matches;
    } cases[] = {
        {"", "", true},
        {"x", "", false},
        {"", "abc", false},
        {"abc", "abc", true},
        {"abd", "abc", false},
        {"ab", "abc", false},
        {twenty, twenty, true},
        {"secret", verifier, true},
        {"Secret", verifier, false},
        {"", verifier, false},
        {verifier, verifier, false},
    };
    // An empty field matches only an empty typed password. A short field must match as typed in
    // full, so a prefix fails. A verifier field matches only the password it was made from, and
    // typing the verifier string itself does not match.
    for (const auto& c : cases)
        EXPECT_EQ(content::passwordMatches(c.typed, c.field), c.matches) << c.typed << " / " << c.field;
    // The form comes from the field: empty gives None, a 20-byte field AsTyped, and a made
    // verifier Verifier.
    EXPECT_EQ(content::passwordFormOf(""), content::PasswordForm::None);
    EXPECT_EQ(content::passwordFormOf(twenty), content::PasswordForm::AsTyped);
    EXPECT_EQ(content::passwordFormOf(verifier), content::PasswordForm::Verifier);
}

TEST(PasswordVerifier, CostlierVerifiersThanEverUsedNeverMatch)
{
    std::string costly = content::makeVerifier("pw");
    const size_t m = costly.find("$m=");
    // The $m= parameter, up to the next comma, is replaced with a far larger value. Such a
    // verifier is refused even for the right password.
    costly.replace(m, costly.find(',', m) - m, "$m=4194304");
    EXPECT_FALSE(content::passwordMatches("pw", costly));
}

TEST_F(PackageFixture, PasswordIsNeverStoredAndMustBeTyped)
{
    build(plan(png("t.png"), {stage(png("s.png"))}, "ひみつpass"), path("p.ZUDA"));
    const std::vector<std::string> strings = manifestOf(path("p.ZUDA"));
    // With a password, manifest string 0 is a verifier longer than 20 bytes, and the title's name
    // follows it unchanged.
    EXPECT_GT(strings[0].size(), 20u);
    EXPECT_EQ(strings[1], "t.png");
    const Bytes file = fixtures::readFile(path("p.ZUDA"));
    const std::string needle = cp932("ひみつpass");
    // The password's CP932 bytes occur nowhere in the file.
    EXPECT_EQ(std::search(file.begin(), file.end(), needle.begin(), needle.end()), file.end());

    EXPECT_EQ(errorOf([&] { reopen(path("p.ZUDA"), ""); }), "パスワードが一致しません。");
    // A prefix of the password is refused as well.
    EXPECT_EQ(errorOf([&] { reopen(path("p.ZUDA"), "ひみつ"); }), "パスワードが一致しません。");
    EXPECT_EQ(reopen(path("p.ZUDA"), "ひみつpass").stages.size(), 1u);
}

TEST_F(PackageFixture, PackageWithoutPasswordTakesOnlyAnEmptyOne)
{
    build(plan(png("t.png"), {stage(png("s.png"))}), path("p.ZUDA"));
    EXPECT_EQ(errorOf([&] { reopen(path("p.ZUDA"), "x"); }), "パスワードが一致しません。");
    // An empty result means no error was thrown.
    EXPECT_EQ(errorOf([&] { reopen(path("p.ZUDA"), ""); }), "");
}

TEST_F(PackageFixture, OlderPackageWithPasswordAsTypedStillOpens)
{
    const Bytes picture = fixtures::readFile(png("t.png"));
    const std::string twenty = "abcdefghijklmnopqrst";
    // This hand-built older package stores the password itself, 20 bytes, as the first manifest
    // string. It is followed by title, author and one stage's picture with three texts: 7 entries.
    const std::string package = rawArchive("old.ZUDA", {manifest({twenty, "title.png", "s.png"}),
                                                        {tovi::kPictureEntry, 0, picture},
                                                        text("a"),
                                                        {tovi::kPictureEntry, 0, picture},
                                                        text("1"),
                                                        text("2"),
                                                        text("3")});
    // One byte short of the stored password is a mismatch.
    EXPECT_EQ(errorOf([&] { reopen(package, "abcdefghijklmnopqrs"); }), "パスワードが一致しません。");
    const maker::PackageContents contents = reopen(package, twenty);
    // The extracted files take their names from the manifest.
    EXPECT_EQ(contents.titlePath, path("old.ZUDA.d/title.png"));
    EXPECT_EQ(contents.stages[0].picturePath, path("old.ZUDA.d/s.png"));
}

TEST_F(PackageFixture, MissingNamesFallBackBySubtype)
{
    const Bytes pngBytes = fixtures::readFile(png("t.png"));
    const Bytes jpegBytes = fixtures::readFile(jpeg("j.jpg"));
    // A manifest holding only the empty password field names no picture, so names come from
    // position and subtype: subtype 1 gives .jpg and 0 gives .png.
    const std::string package = rawArchive("bare.ZUDA", {manifest({""}),
                                                         {tovi::kPictureEntry, 1, jpegBytes},
                                                         text("a"),
                                                         {tovi::kPictureEntry, 0, pngBytes},
                                                         text("1"),
                                                         text("2"),
                                                         text("3"),
                                                         {tovi::kPictureEntry, 1, jpegBytes},
                                                         text("1"),
                                                         text("2"),
                                                         text("3")});
    const maker::PackageContents contents = reopen(package);
    // The title gives title.jpg, and the stages give stage_1.png and stage_2.jpg, numbered from 1.
    EXPECT_EQ(filesIn(path("bare.ZUDA.d")), (std::vector<std::string>{"stage_1.png", "stage_2.jpg", "title.jpg"}));
    EXPECT_EQ(contents.stages[1].picturePath, path("bare.ZUDA.d/stage_2.jpg"));
}

TEST_F(PackageFixture, CraftedNamesExtractOnlyInsideTheFolder)
{
    const Bytes picture = fixtures::readFile(png("t.png"));
    // After the password come the title ../x and six stage names. The title and stages 1, 2, 3 and
    // 5 fall back to title.png and stage_N.png. The repeated ok名前.png gets _0 for the sixth stage.
    std::vector<RawEntry> entries = {manifest({"", "../x", "/tmp/abs.png", "..", " a\\b.png ", cp932("ok名前.png"),
                                               "\x01.png", cp932("ok名前.png")}),
                                     {tovi::kPictureEntry, 0, picture},
                                     text("a")};
    // Six stages of four entries follow manifest, title and author: 27 entries in all.
    for (int s = 0; s < 6; ++s)
        entries.insert(entries.end(), {{tovi::kPictureEntry, 0, picture}, text("1"), text("2"), text("3")});
    const std::string package = rawArchive("evil.ZUDA", entries);
    fs::create_directory(path("inner"));
    const std::string folder = path("inner/work");
    fs::create_directory(folder);

    maker::PackageReader reader(package);
    // The reader is used directly so it can extract into a nested folder whose parent is checked
    // for stray files.
    ASSERT_TRUE(reader.unlock(maker::Password()));
    maker::PackageContents contents;
    reader.extractTo(folder, contents);

    // Nothing is written beside the work folder.
    EXPECT_EQ(filesIn(path("inner")), std::vector<std::string>{"work"});
    // A file at /tmp/abs.png of the picture's size would mean the absolute name was used.
    EXPECT_FALSE(fs::exists("/tmp/abs.png") && fs::file_size("/tmp/abs.png") == picture.size());
    // Two stages recorded under one name do not share a file.
    EXPECT_EQ(filesIn(folder), (std::vector<std::string>{"ok名前.png", "ok名前_0.png", "stage_1.png", "stage_2.png",
                                                         "stage_3.png", "stage_5.png", "title.png"}));
}

TEST_F(PackageFixture, OnlyPackageEntryCountsAreAccepted)
{
    const Bytes picture = fixtures::readFile(png("t.png"));
    const std::vector<RawEntry> group = {{tovi::kPictureEntry, 0, picture}, text("1"), text("2"), text("3")};
    // The counts cover 3 (no stage), the partial groups 4–6 and 8, and the whole groups 7 and 11.
    // Only 7 and 11 are expected to open.
    for (size_t n : {3u, 4u, 5u, 6u, 8u, 7u, 11u}) {
        std::vector<RawEntry> entries = {manifest({""}), {tovi::kPictureEntry, 0, picture}, text("a")};
        while (entries.size() < n)
            entries.push_back(group[(entries.size() - 3) % 4]);
        const std::string package = rawArchive("n" + std::to_string(n) + ".ZUDA", entries);
        // Constructing the reader is enough to be refused.
        const std::string error = errorOf([&] { maker::PackageReader reader(package); });
        const bool accepted = n == 7 || n == 11;
        // A refusal ends with the package path after a blank line.
        EXPECT_EQ(error, accepted ? "" : "データが正しくありません。\n\n" + package) << n;
    }
}

TEST_F(PackageFixture, DamagedOrMistypedEntriesAreRefused)
{
    const Bytes picture = fixtures::readFile(png("t.png"));
    // A text stored where the title picture belongs must be refused as bad data.
    const std::string textAsPicture = rawArchive("swap.ZUDA", {manifest({""}),
                                                               text("not a picture"),
                                                               text("a"),
                                                               {tovi::kPictureEntry, 0, picture},
                                                               text("1"),
                                                               text("2"),
                                                               text("3")});
    // The author text is the single byte 0x81, which is not a complete CP932 character.
    const std::string badText = rawArchive("sjis.ZUDA", {manifest({""}),
                                                         {tovi::kPictureEntry, 0, picture},
                                                         text("\x81"),
                                                         {tovi::kPictureEntry, 0, picture},
                                                         text("1"),
                                                         text("2"),
                                                         text("3")});
    // These 100 bytes are not an archive at all.
    Bytes notArchive(100, 'x');
    fixtures::writeFile(path("junk.ZUDA"), notArchive);
    for (const std::string& package : {textAsPicture, badText})
        EXPECT_EQ(errorOf([&] { reopen(package); }), "データが正しくありません。\n\n" + package);
    EXPECT_EQ(errorOf([&] { reopen(path("junk.ZUDA")); }), "データが正しくありません。\n\n" + path("junk.ZUDA"));
    // A path that does not exist gets the not-found message instead of the bad-data one.
    EXPECT_EQ(errorOf([&] { reopen(path("missing.ZUDA")); }), "ファイルが見つかりません。\n\n" + path("missing.ZUDA"));
}

TEST_F(PackageFixture, BuildRefusals)
{
    const std::string good = png("g.png");
    // An 8-bit BMP and a 641-wide BMP fail the colour check and the size check.
    const std::string palette = bmp("p.bmp", 640, 480, 0, {.bitsPerPixel = 8});
    const std::string wide = bmp("w.bmp", 641, 480);
    fixtures::writeFile(path("a.gif"), Bytes(10, 0));
    Bytes damagedPixels = fixtures::makePng(640, 480);
    // Flipping one middle byte leaves the headers valid, so the failure comes from decoding
    // pixels, not from the header check.
    damagedPixels[damagedPixels.size() / 2] ^= 0xFF; // headers intact, pixel data not
    const std::string damaged = path("d.png");
    fixtures::writeFile(damaged, damagedPixels);
    const std::string target = path("out.ZUDA");
    const struct {
        maker::PackagePlan plan;
        std::string message;
    } cases[] = {
        {plan("", {stage(good)}), "タイトル画像が指定されていません。"},
        {plan(good, {}), "データが1つも指定されていません。"},
        {plan(good, {stage(palette)}), "ステージ1の画像: 画像が24bitカラー画像ではありません。\n\n" + palette +
                                           "\n\nパレット(8ビット)の画像です。24ビットで保存してください。"},
        {plan(good, {stage(wide)}), "ステージ1の画像: 画像の大きさが640x480ではありません。\n\n" + wide +
                                        "\n\n641 × 480 の画像です。640 × 480 の画像を指定してください。"},
        {plan(good, {stage(path("a.gif"))}), "ステージ1の画像: 不明なフォーマットのデータです。\n" + path("a.gif")},
        {plan(good, {stage(path("none.png"))}),
         "ステージ1の画像: 画像ファイルがロードできません。\n\n" + path("none.png")},
        {plan(good, {stage(damaged)}), "ステージ1の画像: 画像ファイルがロードできません。\n\n" + damaged},
        {plan(good, {stage(good)}, std::string(21, 'x')), "編集パスワードが長すぎます(20バイトまで)。"},
        {plan(good, {stage(good)}, "", "とても長い作者名ですよ"), "作者名が長すぎます(18バイトまで)。"},
        {plan(good, {stage(good)}, "", "作者😀"),
         "作者名にCP932(シフトJIS)で表せない文字が含まれています。(1 行目 3 文字目の「😀」U+1F600)"},
        {plan(good, {{good, "a", "", "c"}}), "ステージ1のクリア時のメッセージが指定されていません。"},
    };
    for (const auto& c : cases) {
        // Each refusal is compared as the exact message. The author limit is 18 bytes, so 11
        // two-byte CP932 characters (22 bytes) are too long; the password limit is 20 bytes, so 21
        // fails.
        EXPECT_EQ(errorOf([&] { build(c.plan, target); }), c.message);
        // A refused build never creates the target.
        EXPECT_FALSE(fs::exists(target));
    }
}

TEST_F(PackageFixture, LoaderMessageTravelsWithTheLoadFailure)
{
    fixtures::writeFile(path("bad.png"), Bytes{'n', 'o', 't', 'p', 'n', 'g'});
    try {
        build(plan(png("t.png"), {stage(path("bad.png"))}), path("out.ZUDA"));
        // This line is reached only if build does not throw.
        FAIL();
    } catch (const maker::PictureLoadError& e) {
        // The PNG loader's own message is kept as the cause, apart from the build message.
        EXPECT_EQ(e.cause(), "イメージデータが正しくありません。");
    }
}

TEST_F(PackageFixture, FailedBuildLeavesTheExistingPackageAsItWas)
{
    build(plan(png("t.png"), {stage(png("s.png"))}), path("p.ZUDA"));
    const Bytes before = fixtures::readFile(path("p.ZUDA"));
    // This snapshot of the folder is taken before the failing build.
    const std::vector<std::string> filesBefore = filesIn(folder_.path());
    const std::string wide = bmp("w.bmp", 641, 480);
    EXPECT_NE(errorOf([&] { build(plan(png("t.png"), {stage(png("s.png")), stage(wide)}), path("p.ZUDA")); }), "");
    EXPECT_EQ(fixtures::readFile(path("p.ZUDA")), before);
    std::vector<std::string> filesAfter = filesIn(folder_.path());
    // w.bmp was written after the snapshot, so it is removed before comparing.
    filesAfter.erase(std::find(filesAfter.begin(), filesAfter.end(), "w.bmp"));
    EXPECT_EQ(filesAfter, filesBefore); // no partial file, no work folder left
}

TEST_F(PackageFixture, ReadOnlyPackageIsNotReplaced)
{
    build(plan(png("t.png"), {stage(png("s.png"))}), path("p.ZUDA"));
    const Bytes before = fixtures::readFile(path("p.ZUDA"));
    fs::permissions(path("p.ZUDA"), fs::perms::owner_read);
    // A process that can still write the file after owner_read would make the test meaningless, so
    // the test is skipped.
    if (access(path("p.ZUDA").c_str(), W_OK) == 0)
        GTEST_SKIP() << "running with the power to write anything";
    EXPECT_EQ(errorOf([&] { build(plan(png("t.png"), {stage(png("s.png"))}), path("p.ZUDA")); }),
              "ファイルのオープンに失敗しました。\n\n" + path("p.ZUDA"));
    // The failed open leaves the old bytes untouched.
    EXPECT_EQ(fixtures::readFile(path("p.ZUDA")), before);
}

TEST_F(PackageFixture, BuildingAgainReplacesThePackage)
{
    build(plan(png("t.png"), {stage(png("s.png"))}), path("p.ZUDA"));
    build(plan(png("t.png"), {stage(png("s.png")), stage(jpeg("j.jpg"))}), path("p.ZUDA"));
    // Building over an existing package replaces it, so both stages come back.
    EXPECT_EQ(reopen(path("p.ZUDA")).stages.size(), 2u);
}

// The same project gives the same package: the scramble bytes come from the
// content, whatever state the program's generator is in. With a password,
// only the manifest (its verifier's random salt) and its record differ.
TEST_F(PackageFixture, TheSameProjectBuildsToTheSameBytes)
{
    const std::vector<maker::StageRecord> stages = {stage(jpeg("a.jpg"), 1), stage(bmp("b.bmp"), 2)};
    const maker::PackagePlan open = plan(png("t.png"), stages);
    // This Random is made with other arguments; the package bytes must still equal those built
    // with the fixture's generator.
    tovi::Random other(12345, [] { return 99; });
    build(open, path("1.ZUDA"));
    maker::PackageBuilder(other).build(open, path("2.ZUDA"));
    // Without a password, the two files match byte for byte.
    EXPECT_EQ(fixtures::readFile(path("1.ZUDA")), fixtures::readFile(path("2.ZUDA")));

    const maker::PackagePlan locked = plan(path("t.png"), stages, "secret");
    build(locked, path("3.ZUDA"));
    maker::PackageBuilder(other).build(locked, path("4.ZUDA"));
    const fixtures::Bytes a = fixtures::readFile(path("3.ZUDA"));
    const fixtures::Bytes b = fixtures::readFile(path("4.ZUDA"));
    // The sizes must match, so the verifier's length must not change with its salt.
    ASSERT_EQ(a.size(), b.size());
    const tovi::AirRecord manifest = tovi::Air(std::make_unique<tovi::FileReadStream>(path("3.ZUDA"))).record(0);
    const size_t firstRecord = tovi::kAirHeaderSize;
    const size_t manifestEnd = manifest.offset + tovi::storedLength(manifest);
    for (size_t i = 0; i < a.size(); ++i) {
        // Only two ranges may differ: the manifest's stored bytes and the 16 bytes right after the
        // header, which the test treats as the manifest's record.
        const bool inManifest = (i >= manifest.offset && i < manifestEnd) || (i >= firstRecord && i < firstRecord + 16);
        if (!inManifest) {
            ASSERT_EQ(a[i], b[i]) << "byte " << i;
        }
    }
    // The files must still differ, which shows the salt changes between builds.
    EXPECT_NE(a, b);
}
