// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Files that are not regular files (devices, FIFOs, sockets and links to
// them) as targets and inputs, an extract that fails half-way, and info
// against every refusal of a reopen.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>
#include <map>

#include "maker/Project.h"
#include "tests/maker/PackageFixture.h"

namespace fs = std::filesystem;
using fixtures::Bytes;

namespace {

bool contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// Callers add the final newline, because the maker's error output ends with one.
std::string notAFile(const std::string& path)
{
    return "ファイルではありません。\n\n" + path;
}

// The kind and device number of what path names, links not followed.
std::pair<mode_t, dev_t> kindOf(const std::string& path)
{
    // lstat does not follow links, so a link to a device reports the link itself. A failed lstat
    // gives {0, 0}, which differs from any kind recorded while the path existed.
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0)
        return {0, 0};
    return {st.st_mode & S_IFMT, st.st_rdev};
}

// Every file below folder with its bytes, hidden ones included.
std::map<std::string, Bytes> snapshot(const std::string& folder)
{
    std::map<std::string, Bytes> files;
    // Folders and non-regular entries are kept with empty bytes, so a leftover staging folder or a
    // replaced entry still changes the map.
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        files[entry.path().string()] = entry.is_regular_file() ? fixtures::readFile(entry.path()) : Bytes{};
    return files;
}

// Makes files that are not regular files for the tests to aim at. The socket stays bound through
// socket_ until the fixture is destroyed.
class FileKinds : public PackageFixture {
protected:
    // A character device like /dev/null. With the power to replace anything, a
    // node of our own stands in, so that a fault cannot replace the system's.
    std::string device()
    {
        if (::geteuid() != 0)
            return "/dev/null";
        const std::string node = path("null");
        // A failed mknod only records a failure, and the path is returned anyway.
        if (::mknod(node.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0)
            ADD_FAILURE() << "mknod";
        return node;
    }
    std::string fifo(const std::string& name = "fifo")
    {
        if (::mkfifo(path(name).c_str(), 0644) != 0)
            ADD_FAILURE() << "mkfifo";
        return path(name);
    }
    std::string socketFile()
    {
        // Binding an AF_UNIX socket to a path creates the socket file there. Only a successful
        // socket() result is closed later.
        socket_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::string name = path("socket");
        // The address is zeroed first, and the copy stops one byte short of sun_path, so the name
        // stays terminated even when it is cut short.
        name.copy(address.sun_path, sizeof(address.sun_path) - 1);
        if (::bind(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0)
            ADD_FAILURE() << "bind";
        return name;
    }
    std::string link(const std::string& to)
    {
        // The link is always called "link", so each test makes at most one.
        fs::create_symlink(to, path("link"));
        return path("link");
    }
    // A project of one stage, of its own name; replacement stands in for the
    // file of part.
    std::string project(const std::string& part = {}, const std::string& replacement = {})
    {
        // A std::map orders the keys, so the stage lines are written as clear, picture,
        // picture-message, start. The parser is given them in that order.
        const std::map<std::string, std::string> files = {{"picture", png("s.png")},
                                                          {"start", path("s.txt")},
                                                          {"clear", path("c.txt")},
                                                          {"picture-message", path("p.txt")}};
        for (const char* name : {"s.txt", "c.txt", "p.txt"})
            fixtures::writeFile(path(name), {'m'});
        std::string text = "title = " + png("t.png") + "\nauthor = 作者\npassword = none\n[stage]\n";
        for (const auto& [key, file] : files)
            text += key + " = " + (key == part ? replacement : file) + "\n";
        // Each part gets its own file, e.g. project("start", "/dev/null") writes project-start.txt
        // whose start line names /dev/null. The default writes project-.txt with all four real
        // files.
        const std::string name = "project-" + part + ".txt";
        fixtures::writeFile(path(name), Bytes(text.begin(), text.end()));
        return path(name);
    }
    ~FileKinds() override
    {
        if (socket_ >= 0)
            ::close(socket_);
    }

    // -1 means no socket was made, so the destructor closes nothing.
    int socket_ = -1;
};

} // namespace

TEST_F(FileKinds, TargetThatIsNoFileIsRefusedAndLeftAlone)
{
    const std::string source = project();
    const std::string dev = device();
    const tovi::Dir folder(path("folder"), true);
    // Each target must be refused with exit code 1 and must keep its kind and device number.
    // Nothing may be replaced by a regular file, even through the link.
    const std::string targets[] = {dev, fifo(), socketFile(), link(dev), folder.path()};
    for (const std::string& target : targets) {
        const auto before = kindOf(target);
        const Outcome r = runMaker({"build", source, "-o", target});
        EXPECT_EQ(r.code, 1) << target;
        EXPECT_EQ(r.err, notAFile(target) + "\n") << target;
        EXPECT_EQ(kindOf(target), before) << target;
    }
}

TEST_F(FileKinds, InputsThatAreNoFilesAreRefusedWithoutWaiting)
{
    const std::string dev = device();
    const std::string pipe = fifo();
    const std::string devLink = link(dev);
    // Each input is tried as the project, a start or picture-message file, a password file, and
    // the package for info and extract. Opening a FIFO for reading blocks until a writer comes, so
    // every refusal here has to come without that open.
    for (const std::string& input : {dev, pipe, devLink}) {
        const struct {
            std::vector<std::string> args;
        } cases[] = {
            {{"build", input, "-o", path("p.ZUDA")}},
            {{"build", project("start", input), "-o", path("p.ZUDA")}},
            {{"build", project("picture-message", input), "-o", path("p.ZUDA")}},
            {{"build", project(), "-o", path("p.ZUDA"), "--password-file", input}},
            {{"info", input}},
            {{"extract", input, path("x")}},
        };
        for (const auto& c : cases) {
            const Outcome r = runMaker(c.args);
            EXPECT_EQ(r.code, 1) << c.args[1] << " " << input;
            EXPECT_EQ(r.err, notAFile(input) + "\n") << c.args[1] << " " << input;
            EXPECT_FALSE(fs::exists(path("p.ZUDA")));
        }
        // A link with a .png name points at the input, e.g. fifo.png. The error names the link's
        // path, and it may carry more text, so it is matched by contains.
        const std::string picture = path(fs::path(input).filename().string() + ".png");
        fs::create_symlink(input, picture);
        const Outcome r = runMaker({"build", project("picture", picture), "-o", path("p.ZUDA")});
        EXPECT_EQ(r.code, 1);
        EXPECT_TRUE(contains(r.err, notAFile(picture))) << r.err;
    }
    // After every attempt, the FIFO is still a FIFO.
    EXPECT_EQ(kindOf(pipe).first, S_IFIFO);
}

TEST_F(FileKinds, FailedExtractLeavesTheTargetFolderAsItWas)
{
    const Bytes picture = fixtures::makePng(640, 480);
    // Both pictures are sound; the last message is no CP932 text.
    const std::string package = rawArchive("late.ZUDA", {manifest({"", "t.png", "s.png"}),
                                                         {tovi::kPictureEntry, 0, picture},
                                                         text("a"),
                                                         {tovi::kPictureEntry, 0, picture},
                                                         text("1"),
                                                         text("2"),
                                                         text("\x81")});
    // The target already holds an old project.txt and an old t.png, which a failed extract must
    // leave untouched.
    const tovi::Dir target(path("out/pictures"), true);
    fixtures::writeFile(path("out/project.txt"), {'o', 'l', 'd'});
    fixtures::writeFile(path("out/pictures/t.png"), {'o', 'l', 'd'});
    const auto before = snapshot(folder_.path());

    // Entry 6, the last message, is not CP932 text, so the failure comes after both pictures have
    // been read. The whole scratch folder must still match its snapshot.
    const Outcome r = runMaker({"extract", package, path("out")});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, "データが正しくありません。\n\n" + package + "\n");
    EXPECT_EQ(snapshot(folder_.path()), before); // no staging folder left either
}

TEST_F(FileKinds, ExtractReplacesFilesButNeverSomethingElse)
{
    const Outcome built = runMaker({"build", project(), "-o", path("p.ZUDA")});
    ASSERT_EQ(built.code, 0) << built.err;
    tovi::Dir(path("out"), true);
    fixtures::writeFile(path("out/project.txt"), {'o', 'l', 'd'});
    fixtures::writeFile(path("out/notes.txt"), {'m', 'i', 'n', 'e'});
    // Extract replaces project.txt but leaves notes.txt, which it does not write, untouched.
    ASSERT_EQ(runMaker({"extract", path("p.ZUDA"), path("out")}).code, 0);
    EXPECT_EQ(maker::Project::load(path("out/project.txt")).stages.size(), 1u);
    EXPECT_TRUE(fs::exists(path("out/pictures/s.png")));
    EXPECT_EQ(fixtures::readFile(path("out/notes.txt")), (Bytes{'m', 'i', 'n', 'e'}));

    // A FIFO where a message file would go stops the extract before any file moves.
    fs::remove_all(path("out"));
    tovi::Dir(path("out/messages"), true);
    fifo("out/messages/stage1-clear.txt");
    const auto before = snapshot(folder_.path());
    const Outcome r = runMaker({"extract", path("p.ZUDA"), path("out")});
    EXPECT_EQ(r.code, 1);
    // The error names the FIFO's own path.
    EXPECT_EQ(r.err, notAFile(path("out/messages/stage1-clear.txt")) + "\n");
    EXPECT_EQ(snapshot(folder_.path()), before);
}

TEST_F(FileKinds, InfoFailsWhereTheReopenFails)
{
    const Bytes picture = fixtures::makePng(640, 480);
    // Subtype 2 on a picture entry is the unknown subtype of these cases, while 0 is used for
    // every sound picture.
    const RawEntry pic{tovi::kPictureEntry, 0, picture};
    const RawEntry jpegSubtypeTwo{tovi::kPictureEntry, 2, picture};
    // A one-stage package is seven entries: 0 manifest, 1 title, 2 author, 3 stage picture, 4 to 6
    // messages.
    const std::vector<RawEntry> good = {manifest({""}), pic, text("a"), pic, text("1"), text("2"), text("3")};
    // Returns a copy of the good layout with one entry swapped, so each case differs from the
    // sound package in exactly one place.
    const auto with = [&](size_t index, const RawEntry& entry) {
        std::vector<RawEntry> entries = good;
        entries[index] = entry;
        return entries;
    };
    // A seventh entry index, the eighth entry, fits no one-stage layout.
    std::vector<RawEntry> eight = good;
    eight.push_back(text("4"));
    const struct {
        const char* name;
        std::vector<RawEntry> entries;
    } cases[] = {
        {"title-as-data", with(1, text("x"))},        {"stage-picture-as-data", with(3, text("x"))},
        {"unknown-subtype", with(3, jpegSubtypeTwo)}, {"author-as-picture", with(2, pic)},
        {"message-as-picture", with(6, pic)},         {"manifest-as-picture", with(0, pic)},
        {"message-not-cp932", with(5, text("\x81"))}, {"eight-entries", eight},
    };
    for (const auto& c : cases) {
        const std::string package = rawArchive(std::string(c.name) + ".ZUDA", c.entries);
        const std::string message = "データが正しくありません。\n\n" + package;
        // reopen and info must fail the same way: the same damage line and path, with info adding
        // the newline.
        EXPECT_EQ(errorOf([&] { reopen(package); }), message) << c.name;
        const Outcome r = runMaker({"info", package});
        EXPECT_EQ(r.code, 1) << c.name;
        EXPECT_EQ(r.err, message + "\n") << c.name;
    }
    const std::string sound = rawArchive("good.ZUDA", good);
    EXPECT_EQ(runMaker({"info", sound}).code, 0);
    Bytes damaged = fixtures::readFile(sound);
    // Without the check byte, damage in the padding would pass the entry's decoder.
    damaged.back() ^= 0x5A; // padding of the last entry: the check byte notices
    fixtures::writeFile(path("damaged.ZUDA"), damaged);
    EXPECT_EQ(runMaker({"info", path("damaged.ZUDA")}).err,
              "データが正しくありません。\n\n" + path("damaged.ZUDA") + "\n");
}

TEST_F(FileKinds, ExtractThroughALinkFillsTheFolderItNamesEvenOnAnotherFileSystem)
{
    ASSERT_EQ(runMaker({"build", project(), "-o", path("p.ZUDA")}).code, 0);
    // Files cannot be renamed across file systems: the staging folder must be
    // made beside the real folder, not beside the link.
    char pattern[] = "/dev/shm/kerbloom-maker-test-XXXXXX";
    if (!fs::is_directory("/dev/shm") || ::mkdtemp(pattern) == nullptr)
        GTEST_SKIP() << "no second file system at hand";
    const tovi::Dir real(pattern);
    struct stat here {
    }, there{};
    ::stat(folder_.path().c_str(), &here);
    ::stat(real.path().c_str(), &there);
    fs::create_directory_symlink(real.path(), path("linked"));
    const Outcome r = runMaker({"extract", path("p.ZUDA"), path("linked")});
    // The result is taken before the real folder is removed, so cleanup happens even when the test
    // is then skipped or fails.
    const bool moved = fs::exists(real.path() + "/pictures/s.png") && fs::exists(real.path() + "/project.txt");
    real.remove();
    // On one file system, a staging folder beside the link would also work, so such a run proves
    // nothing.
    if (here.st_dev == there.st_dev)
        GTEST_SKIP() << "/dev/shm is on the scratch folder's file system";
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(moved);
}
