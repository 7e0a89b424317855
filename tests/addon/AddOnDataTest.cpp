// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Choosing, loading and dropping add-on packages on a started Game, with
// packages built by the maker's core.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>

#include "game/addon/AddOnData.h"
#include "game/addon/DataSelectDialog.h"
#include "game/app/ProgramEntry.h"
#include "game/saved/Progress.h"
#include "maker/CommandLine.h"
#include "support/Error.h"
#include "tests/addon/PackageFiles.h"
#include "tests/game/GameFixture.h"
#include "tests/images/ImageFixtures.h"

namespace kerbloom::test {
namespace {

using Dialog = DataSelectDialog;

// Copies the text entry at index from the game's current data up to its first zero byte, in the
// encoding the archive stores: CP932 in the author checks below.
std::string textAt(Game& game, uint32_t index)
{
    return reinterpret_cast<const char*>(game.readText(index));
}

class AddOnDataTest : public GameFixture {
protected:
    AddOnDataTest()
    {
        // Headless also when started by hand; settings already made win.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        // The standard archive's entry after its base index is the credit text that
        // expectStandardData looks for.
        startGame({"standard credit", {simpleStage(0)}});
    }

    // What the dialog's choice does, with the package found under that name.
    void choose(int choice, const std::string& name = {})
    {
        // The list is read afresh on each call, so packages built since the last choice are found;
        // when several carry the name, the last one listed is taken.
        const AddOnList list(folders);
        const AddOnPackage* package = nullptr;
        for (const AddOnPackage& p : list.packages())
            if (p.name == name)
                package = &p;
        // An empty name means no package, as Cancel and Standard are given. A name that matches
        // nothing fails the test and returns before apply runs.
        ASSERT_TRUE(name.empty() || package != nullptr) << name;
        // Every message apply hands to the report callback is kept in reports; tests clear it
        // before the choice they check.
        AddOnData(game, folders).apply(choice, package, [&](const std::string& m) { reports.push_back(m); });
    }

    void expectStandardData()
    {
        EXPECT_FALSE(game.addOnInUse());
        EXPECT_EQ(game.currentArchive, &game.standardArchive);
        EXPECT_EQ(game.baseIndex, content::kStandardBaseIndex);
        EXPECT_FALSE(game.testPlay);
        EXPECT_NE(game.picture, nullptr);
        EXPECT_EQ(textAt(game, game.baseIndex + 1), "standard credit");
    }

    // The user folder is listed before the program folder, and the program folder is where files
    // builds its packages.
    tovi::Dir program{dir.path() + "/program", true};
    tovi::Dir user{dir.path() + "/user", true};
    std::vector<std::string> folders{user.path(), program.path()};
    PackageFiles files{program.path()};
    std::vector<std::string> reports;
};

// files.build takes a file name, a password (the default here), a stage count and an author. The
// 11 entries are three package entries plus four per stage: 3 + 4 × 2. Entry 2 is the author in
// CP932. With no test-play password the package loads but test play stays off, and the file stays
// open while it is in use.
TEST_F(AddOnDataTest, DecideMakesThePackageCurrentWithItsTitleAndAuthor)
{
    files.build("a.b.ZUDA", {}, 2, "作者名");
    choose(Dialog::Decide, "a.b");
    EXPECT_TRUE(reports.empty());
    ASSERT_TRUE(game.addOnInUse());
    EXPECT_EQ(game.currentArchive, game.addOnArchive.get());
    EXPECT_EQ(game.baseIndex, content::kAddOnBaseIndex);
    EXPECT_EQ(game.archive().count(), 11u);
    EXPECT_EQ(textAt(game, 2), "\x8d\xec\x8e\xd2\x96\xbc"); // 作者名 in CP932
    // Stages count from 0, so with two stages 1 is the last and 2 is past the end.
    EXPECT_TRUE(game.stageExists(1));
    EXPECT_FALSE(game.stageExists(2));
    EXPECT_FALSE(game.testPlay);
    EXPECT_TRUE(isOpen(program.path() + "/a.b.ZUDA"));
}

// The default password is opened by an empty test-play password. Cancel, with a package named or
// with none, leaves the archive, the picture and the test-play flag as they were.
TEST_F(AddOnDataTest, CancelKeepsPackagePictureAndFlag)
{
    files.build("kept.ZUDA");
    game.testPlayPassword = "";
    choose(Dialog::Decide, "kept");
    ASSERT_TRUE(game.testPlay);
    const tovi::shell::ArchiveMedia* archive = game.addOnArchive.get();
    const tovi::shell::Texture* picture = game.picture.get();
    choose(Dialog::Cancel, "kept");
    choose(Dialog::Cancel);
    EXPECT_EQ(game.addOnArchive.get(), archive);
    EXPECT_EQ(game.currentArchive, archive);
    EXPECT_EQ(game.picture.get(), picture);
    EXPECT_TRUE(game.testPlay);
}

// Standard closes the package file and turns test play off, with no report.
TEST_F(AddOnDataTest, StandardReleasesThePackageAndEndsTestPlay)
{
    const std::string path = files.build("p.ZUDA");
    game.testPlayPassword = "";
    choose(Dialog::Decide, "p");
    ASSERT_TRUE(game.testPlay);
    choose(Dialog::Standard);
    expectStandardData();
    EXPECT_FALSE(isOpen(path));
    EXPECT_TRUE(reports.empty());
}

// Loading the second package closes the first; 15 entries are 3 + 4 × 3 for the second package's
// three stages.
TEST_F(AddOnDataTest, SecondPackageReleasesTheFirst)
{
    const std::string first = files.build("first.ZUDA");
    const std::string second = files.build("second.ZUDA", {}, 3);
    choose(Dialog::Decide, "first");
    choose(Dialog::Decide, "second");
    EXPECT_FALSE(isOpen(first));
    EXPECT_TRUE(isOpen(second));
    EXPECT_EQ(game.archive().count(), 15u);
}

// The first choice, with no test-play password, loads without test play. Choosing the same package
// again with its password turns test play on, so the package is loaded anew rather than kept.
TEST_F(AddOnDataTest, ChoosingTheLoadedPackageAgainReloadsIt)
{
    files.build("again.ZUDA", "pw");
    choose(Dialog::Decide, "again");
    game.testPlayPassword = "pw";
    choose(Dialog::Decide, "again");
    EXPECT_TRUE(reports.empty());
    EXPECT_TRUE(game.addOnInUse());
    EXPECT_TRUE(game.testPlay);
}

// The list gives the name without the extension in either case, and the file is opened with the
// case it has on disk.
TEST_F(AddOnDataTest, LowerCaseExtensionIsOpenedUnderItsOwnName)
{
    files.build("low.zuda");
    choose(Dialog::Decide, "low");
    EXPECT_TRUE(reports.empty());
    EXPECT_TRUE(isOpen(program.path() + "/low.zuda"));
}

// Both folders hold same.ZUDA. The 11 entries (3 + 4 × 2) show that the user folder's two-stage
// package was loaded, not the program folder's one-stage package, which would give 7.
TEST_F(AddOnDataTest, UserFolderPackageWinsOverTheProgramFolder)
{
    files.build("same.ZUDA", {}, 1);
    PackageFiles(user.path()).build("same.ZUDA", {}, 2);
    choose(Dialog::Decide, "same");
    EXPECT_EQ(game.archive().count(), 11u);
}

TEST_F(AddOnDataTest, ALoadErrorIsReportedAndLeavesTheStandardData)
{
    const std::vector<uint8_t> png = PackageFiles::pngPicture();
    const PackageFiles::Entry manifest = PackageFiles::text("");
    const PackageFiles::Entry text = PackageFiles::text("t");
    // Each case names a file, makes it and gives the one message its load must report. Entry 0 is
    // the manifest, entry 1 the title picture and entry 2 the author text.
    struct Case {
        std::string name;
        std::function<void(const std::string& path)> make;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"data-title",
         [&](const std::string&) {
             // A text where the title picture belongs is reported as WrongType.
             files.raw("data-title.ZUDA", {manifest, text, text});
         },
         tovi::AirError(tovi::AirError::WrongType).message()},
        {"bad-picture",
         [&](const std::string&) {
             // Four bytes that form no picture, in the title entry, fail with the game's
             // picture-loading message.
             files.raw("bad-picture.ZUDA", {manifest, PackageFiles::picture({1, 2, 3, 4}), text});
         },
         "画像のロードに失敗"},
        {"cut-directory",
         [&](const std::string& path) {
             files.build("cut-directory.ZUDA");
             // Truncation to 40 bytes and to 1000 bytes both end as Damaged, as does a damaged
             // title entry.
             PackageFiles::truncate(path, 40);
         },
         tovi::AirError(tovi::AirError::Damaged).message()},
        {"cut-title",
         [&](const std::string& path) {
             files.build("cut-title.ZUDA");
             PackageFiles::truncate(path, 1000);
         },
         tovi::AirError(tovi::AirError::Damaged).message()},
        {"damaged-title",
         [&](const std::string& path) {
             files.build("damaged-title.ZUDA");
             PackageFiles::damageEntry(path, 1);
         },
         tovi::AirError(tovi::AirError::Damaged).message()},
        {"not-air", [&](const std::string& path) { std::ofstream(path) << "plain text, not an archive"; },
         tovi::AirError(tovi::AirError::NotAir).message()},
    };
    // Each round first loads good.ZUDA with test play on, so the failed load is seen to drop a
    // package in use, end test play and close the broken file. Files from earlier rounds stay in
    // the folder, but only the named one is chosen.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        files.build("good.ZUDA");
        game.testPlayPassword = "";
        choose(Dialog::Decide, "good");
        ASSERT_TRUE(game.testPlay);
        // The path is worked out before make, since the truncating, damaging and plain-text cases
        // act on it; the raw cases ignore it.
        const std::string path = program.path() + "/" + c.name + ".ZUDA";
        c.make(path);
        // Cleared so that only the failing choice's messages are compared.
        reports.clear();
        choose(Dialog::Decide, c.name);
        EXPECT_EQ(reports, std::vector<std::string>{c.message});
        expectStandardData();
        EXPECT_FALSE(isOpen(path));
    }
}

// The listing is taken before the file is removed, so apply gets a package whose file is gone; its
// one report must name that path.
TEST_F(AddOnDataTest, APackageRemovedAfterListingIsReported)
{
    const std::string path = files.build("gone.ZUDA");
    const AddOnList list(folders);
    std::filesystem::remove(path);
    AddOnData(game, folders).apply(Dialog::Decide, &list.packages()[0], [&](const std::string& m) {
        reports.push_back(m);
    });
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find(path), std::string::npos);
    expectStandardData();
}

// The title picture also stands where the manifest belongs. With no test-play password the
// manifest is not read and the package loads. With a password, even an empty one, the manifest is
// read and found to be of the wrong type.
TEST_F(AddOnDataTest, ManifestNotADataEntryFailsOnlyWhenAPasswordIsGiven)
{
    const PackageFiles::Entry title = PackageFiles::picture(PackageFiles::pngPicture());
    files.raw("odd.ZUDA", {title, title, PackageFiles::text("t")});
    choose(Dialog::Decide, "odd");
    EXPECT_TRUE(reports.empty());
    EXPECT_TRUE(game.addOnInUse());

    game.testPlayPassword = "";
    choose(Dialog::Decide, "odd");
    EXPECT_EQ(reports, std::vector<std::string>{tovi::AirError(tovi::AirError::WrongType).message()});
    expectStandardData();
}

// testPlayPasswordOf takes what follows an at sign, with the arguments joined as in the two-word
// case. The compare is exact, so case matters. Arguments with no at sign give no password, so
// nothing is reported.
TEST_F(AddOnDataTest, TestPlayFollowsTheCommandLinePassword)
{
    struct Case {
        std::string packagePassword;
        std::vector<std::string> arguments;
        bool testPlay;
    };
    const Case cases[] = {
        {"", {"@"}, true},
        {"", {}, false},
        {"", {"x"}, false},
        {"", {"@x"}, false},
        {"secret", {"@secret"}, true},
        {"secret", {"secret"}, false},
        {"secret", {"@"}, false},
        {"secret", {"@Secret"}, false},
        {"two words", {"@two", "words"}, true},
        {"パス", {"@パス"}, true},
        {"", {"@\xF0\x9F\x98\x80"}, false}, // no CP932 form
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.packagePassword + " / " + (c.arguments.empty() ? "" : c.arguments[0]));
        // Each case rebuilds the same file name with its own password.
        files.build("pw.ZUDA", c.packagePassword);
        game.testPlayPassword = testPlayPasswordOf(c.arguments);
        reports.clear();
        choose(Dialog::Decide, "pw");
        // A password that opens nothing is said once; no password, nothing.
        const bool refused = game.testPlayPassword.has_value() && !c.testPlay;
        EXPECT_EQ(reports,
                  refused ? std::vector<std::string>{AddOnData::kPasswordRefusedText} : std::vector<std::string>{});
        EXPECT_EQ(game.testPlay, c.testPlay);
    }
}

TEST_F(AddOnDataTest, OlderPackagesHoldThePasswordAsTyped)
{
    const PackageFiles::Entry title = PackageFiles::picture(PackageFiles::pngPicture());
    // Older packages keep the password as typed in text entry 0: only all 20 characters turn test
    // play on, not 19 of them and not an empty one.
    const std::string typed(20, '7');
    files.raw("old.ZUDA", {PackageFiles::text(typed), title, PackageFiles::text("t")});
    for (const auto& [password, expected] :
         std::vector<std::pair<std::string, bool>>{{typed, true}, {typed.substr(1), false}, {"", false}}) {
        game.testPlayPassword = password;
        choose(Dialog::Decide, "old");
        EXPECT_EQ(game.testPlay, expected) << password.size();
    }
}

// Data that breaks only when a scene reads it drops the package on the way.
TEST_F(AddOnDataTest, BrokenStageDataMetInPlayRaisesTheDataError)
{
    for (uint32_t entry : {3u, 4u}) { // the first stage's picture, its start message
        SCOPED_TRACE(entry);
        // Damage to these entries passes the load without a report and is met only when StageIntro
        // reads the stage.
        const std::string path = files.build("late.ZUDA");
        PackageFiles::damageEntry(path, entry);
        game.testPlayPassword = "";
        choose(Dialog::Decide, "late");
        ASSERT_TRUE(reports.empty());
        walkTo(Task::StageEnter);
        // Forcing StageIntro after StageEnter makes the next frame read the damaged entry; the
        // data error comes out of frame as a thrown Task::SceneID.
        game.taskList.nextScene = Task::StageIntro;
        EXPECT_THROW(frame(1), Task::SceneID);
        // Reverting, as whoever catches that throw would, drops the package, closes its file and
        // leaves the title scene current.
        game.revertToStandardData();
        EXPECT_EQ(currentScene, Task::Title);
        EXPECT_FALSE(game.addOnInUse());
        EXPECT_TRUE(game.testPlay); // reverting keeps the flag
        EXPECT_FALSE(isOpen(path));
        // After one more frame, the credit text comes from the standard archive again.
        frame(1);
        EXPECT_EQ(textAt(game, game.baseIndex + 1), "standard credit");
    }
}

// The maker reads a package that the game has open and replaces it by
// renaming; the game goes on with the file it opened.
TEST_F(AddOnDataTest, MakerReadsAndRebuildsAPackageTheGameHasOpen)
{
    // The author 前 is read from entry 2 while the game holds the file. The maker lambda runs a
    // maker command with captured output, expects exit status 0 and returns what it printed.
    const std::string path = files.build("open.ZUDA", {}, 2, "前");
    choose(Dialog::Decide, "open");
    ASSERT_TRUE(isOpen(path));
    const std::string author = textAt(game, 2);
    const auto maker = [](const std::vector<std::string>& args) {
        std::ostringstream out, err;
        EXPECT_EQ(maker::runCommandLine(args, out, err), 0) << err.str();
        return out.str();
    };
    EXPECT_NE(maker({"info", path}).find("作者名: 前"), std::string::npos);

    const std::string work = dir.path() + "/extracted";
    // The package is extracted, its project file is edited to name 後, and it is built back onto
    // the same path, all without a password.
    maker({"extract", path, work, "--no-password"});
    std::ifstream in(work + "/project.txt");
    std::string project((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Only the first 前 in the project file is replaced.
    project.replace(project.find("前"), std::string("前").size(), "後");
    std::ofstream(work + "/project.txt") << project;
    maker({"build", work + "/project.txt", "-o", path, "--no-password"});

    // The maker sees the new author while the game still reads the old one, and a stage-1 picture
    // still loads from the file the game opened.
    EXPECT_NE(maker({"info", path}).find("作者名: 後"), std::string::npos);
    EXPECT_EQ(textAt(game, 2), author);
    EXPECT_NO_THROW(game.loadPicture(
        static_cast<uint32_t>(content::stageEntry(content::kAddOnBaseIndex, 1, content::stagePicture))));
}

TEST_F(AddOnDataTest, DetailsOfAPackageAreItsTitlePictureAuthorAndStageCount)
{
    // Details are read straight from the file, without loading it into the game. The title
    // picture's second byte is the P of the PNG signature. A non-archive file and a path with no
    // file both read as not readable.
    const PackageDetails details = PackageDetails::read(files.build("three.ZUDA", {}, 3, "作者名"));
    EXPECT_TRUE(details.readable);
    EXPECT_EQ(details.author, "作者名");
    EXPECT_EQ(details.stages, 3);
    ASSERT_GT(details.titlePicture.size(), 8u);
    EXPECT_EQ(details.titlePicture[1], 'P'); // as the maker stores it: PNG

    const std::string garbage = program.path() + "/garbage.ZUDA";
    std::ofstream(garbage) << "not an archive";
    EXPECT_FALSE(PackageDetails::read(garbage).readable);
    EXPECT_FALSE(PackageDetails::read(program.path() + "/gone.ZUDA").readable);
}

// A stage picture whose data is damaged behind an intact check byte would
// stop the game at that stage; the selection says so before it is chosen.
TEST_F(AddOnDataTest, DetailsOfAPackageWithADamagedStagePictureSayItCannotBeRead)
{
    // Builds a package of seven entries: manifest, title picture and author, then one stage made
    // of a picture and three texts (3 + 4 × 1).
    const auto package = [&](const std::string& name, const std::vector<uint8_t>& stagePicture) {
        const PackageFiles::Entry text = PackageFiles::text("t");
        return files.raw(name, {PackageFiles::text(""), PackageFiles::picture(PackageFiles::pngPicture()), text,
                                PackageFiles::picture(stagePicture), text, text, text});
    };
    EXPECT_TRUE(PackageDetails::read(package("intact.ZUDA", PackageFiles::pngPicture())).readable);
    // The copy keeps an intact check byte but has one pixel byte flipped, so only decoding the
    // stage picture finds the damage.
    const std::vector<uint8_t> damaged = fixtures::withFlippedPixelByte(PackageFiles::pngPicture());
    EXPECT_FALSE(PackageDetails::read(package("damaged.ZUDA", damaged)).readable);
}

// A re-release of the same content (here with a new password, so new bytes)
// keeps what the players reached.
TEST_F(AddOnDataTest, ProgressSurvivesARebuildOfTheSameContent)
{
    // first and rebuilt differ in name and password, and so in bytes, yet they share a key and the
    // stage 2 reached. other shares first's password but has another author and gets 0.
    const std::string first = files.build("first.ZUDA", "one", 3, "作者名");
    const std::string progressFile = program.path() + "/progress.ini";
    Progress(progressFile).reach(Progress::packageKey(first), 2);
    const std::string rebuilt = files.build("rebuilt.ZUDA", "two", 3, "作者名");
    ASSERT_NE(fixtures::readFile(first), fixtures::readFile(rebuilt));
    EXPECT_EQ(Progress(progressFile).furthest(Progress::packageKey(rebuilt)), 2);
    const std::string other = files.build("other.ZUDA", "one", 3, "別の作者");
    EXPECT_EQ(Progress(progressFile).furthest(Progress::packageKey(other)), 0);
}

TEST_F(AddOnDataTest, ARememberedPackageComesBackAndOneGoneSinceGivesTheStandardData)
{
    const std::string path = files.build("kept.ZUDA", {}, 1, "作者名");
    // A remembered path whose file is gone falls back to the standard data and the standard
    // progress key, with no line on stderr.
    AddOnData data(game, folders);
    testing::internal::CaptureStderr();
    data.restore(program.path() + "/gone.ZUDA", [&](const std::string& m) { reports.push_back(m); });
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    expectStandardData();
    EXPECT_EQ(game.dataSetKey, Progress::kStandardKey);

    // An existing remembered package is loaded, and the progress key becomes the package's own.
    data.restore(path, [&](const std::string& m) { reports.push_back(m); });
    EXPECT_TRUE(game.addOnInUse());
    EXPECT_EQ(game.addOnPath, path);
    EXPECT_EQ(game.dataSetKey, Progress::packageKey(path));
    EXPECT_TRUE(reports.empty());

    data.useStandardData(); // the game holds the package it plays
    // With the title entry damaged, restoring falls back and clears addOnPath. The failure is told
    // as exactly one stderr line and never through the report callback.
    PackageFiles::damageEntry(path, 1);
    testing::internal::CaptureStderr();
    data.restore(path, [&](const std::string& m) { reports.push_back(m); });
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    expectStandardData();
    EXPECT_TRUE(game.addOnPath.empty());
    EXPECT_TRUE(reports.empty());
}

} // namespace
} // namespace kerbloom::test
