// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The single-instance guard between two real processes.
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "shell/App.h"
#include "shell/InstanceLock.h"
#include "support/Error.h"
#include "support/File.h"
#include "tests/shell/ScopedVariable.h"
#include "tests/shell/SmallWindow.h"

// Declared here because `posix_spawn` takes an explicit environment, and `spawnProbe` builds it
// from this list minus the display variables.
extern char** environ;

namespace {

// `status` is the exit code, or -1 when the child did not exit normally. `out` and `err` hold
// everything it wrote to stdout and stderr.
struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

// Returns only at end of file or on a read error, then closes `fd`. Every copy of the write end,
// including the parent's, must be closed first, or the read loop keeps waiting.
std::string drain(int fd)
{
    std::string s;
    std::array<char, 4096> buffer;
    ssize_t n = 0;
    while ((n = ::read(fd, buffer.data(), buffer.size())) > 0)
        s.append(buffer.data(), static_cast<size_t>(n));
    ::close(fd);
    return s;
}

// The probe, run as the user given (through setpriv) where one is; its
// input stays open until the caller closes `hold` when one is asked for.
pid_t spawnProbe(const std::vector<std::string>& arguments, int out, int err, int* hold = nullptr,
                 std::optional<uid_t> user = std::nullopt)
{
    // With a user, argv starts with setpriv, which sets real and effective uid and gid to that id
    // and clears supplementary groups before running the probe. Without one, the probe is argv[0].
    std::vector<std::string> words;
    if (user) {
        const std::string id = std::to_string(*user);
        words = {"/usr/bin/setpriv", "--reuid=" + id, "--regid=" + id, "--clear-groups"};
    }
    words.push_back(SHELL_PROBE);
    words.insert(words.end(), arguments.begin(), arguments.end());
    // The `char*` entries point into the strings held by `words`, so `words` must stay alive until
    // `posix_spawn` has returned.
    std::vector<char*> argv;
    for (auto& w : words)
        argv.push_back(w.data());
    argv.push_back(nullptr);
    int input[2] = {-1, -1};
    // The child gets the pipe's read end as stdin and its copy of the write end is closed. It
    // therefore sees end of file on stdin only when the caller closes `*hold`.
    if (hold != nullptr) {
        EXPECT_EQ(::pipe(input), 0);
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (hold != nullptr) {
        posix_spawn_file_actions_adddup2(&actions, input[0], 0);
        posix_spawn_file_actions_addclose(&actions, input[1]);
    }
    posix_spawn_file_actions_adddup2(&actions, out, 1);
    posix_spawn_file_actions_adddup2(&actions, err, 2);
    // Without a display the second copy's message box returns at once.
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (std::string(*e).rfind("DISPLAY=", 0) != 0 && std::string(*e).rfind("WAYLAND_DISPLAY=", 0) != 0)
            env.emplace_back(*e);
    std::vector<char*> envp;
    for (auto& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    pid_t pid = 0;
    // `posix_spawn` does no PATH search, so argv[0] (setpriv or `SHELL_PROBE`) must be a full
    // path. A failure is reported through `EXPECT_EQ` and the returned pid stays 0.
    EXPECT_EQ(posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()), 0);
    posix_spawn_file_actions_destroy(&actions);
    // The parent no longer needs the read end once the child has its own copy. The write end goes
    // to the caller as the hold handle.
    if (hold != nullptr) {
        ::close(input[0]);
        *hold = input[1];
    }
    return pid;
}

Outcome runProbe(const std::string& title, std::optional<uid_t> user = std::nullopt)
{
    // The parent closes its write ends right after spawning, so each `drain` ends once the child
    // exits. stdout is read to the end before stderr.
    int out[2], err[2];
    EXPECT_EQ(::pipe(out), 0);
    EXPECT_EQ(::pipe(err), 0);
    const pid_t pid = spawnProbe({title}, out[1], err[1], nullptr, user);
    ::close(out[1]);
    ::close(err[1]);
    Outcome o;
    o.out = drain(out[0]);
    o.err = drain(err[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A child killed by a signal is reported as status -1, which no test expects.
    o.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return o;
}

std::string title()
{
    // The title carries this test process's id, so two test runs at the same time use different
    // titles.
    return "KerbloomInstanceTest-" + std::to_string(::getpid());
}

TEST(SingleInstance, ASecondCopyIsRefusedBeforeItsWindowAndExitsZero)
{
    {
        // While `first` lives, the probe started with the same title must stop with the message on
        // stderr, never print "created", and still exit with 0.
        tovi::shell::App first;
        first.create(smallWindow(title()));
        const Outcome second = runProbe(title());
        EXPECT_EQ(second.status, 0);
        EXPECT_NE(second.err.find("同じアプリケーションが既に起動しています"), std::string::npos) << second.err;
        EXPECT_EQ(second.out.find("created"), std::string::npos);
    }
    // Once the first copy is gone the next one starts.
    const Outcome third = runProbe(title());
    EXPECT_EQ(third.status, 0);
    EXPECT_NE(third.out.find("created"), std::string::npos) << third.err;
}

// Without a runtime folder each user's lock lies in a folder of their own,
// which nobody else may enter; a folder that others may is not used.
TEST(SingleInstance, WithoutARuntimeFolderTheLockIsPrivateToTheUser)
{
    // With `XDG_RUNTIME_DIR` removed and `TMPDIR` pointing into the scratch folder, the lock goes
    // to `TMPDIR/kerbloom-<uid>`. For uid 1000 that is `scratch/kerbloom-1000/x.lock`.
    const tovi::TempDir scratch("kerbloom-instance-test");
    const shelltest::ScopedVariable noRuntime("XDG_RUNTIME_DIR", std::nullopt);
    const shelltest::ScopedVariable temporary("TMPDIR", scratch.path());
    const std::filesystem::path own = scratch.path() + "/kerbloom-" + std::to_string(::getuid());
    {
        tovi::shell::InstanceLock lock("x");
        EXPECT_TRUE(std::filesystem::exists(own / "x.lock"));
        // `owner_all` is mode 0700: only the owner may read, write or enter the folder.
        EXPECT_EQ(std::filesystem::status(own).permissions(), std::filesystem::perms::owner_all);
    }
    // The folder is widened to 0777 after the first lock is gone. The next `InstanceLock` must
    // refuse it with an `Exception` rather than reuse it.
    std::filesystem::permissions(own, std::filesystem::perms::all);
    EXPECT_THROW(tovi::shell::InstanceLock("x"), tovi::shell::Exception) << "a folder others may enter";
}

// Two users without runtime folders (su, some remote logins) share the
// temporary folder: one after the other and at the same time, each starts.
TEST(SingleInstance, TwoUsersWithoutRuntimeFoldersNeverBlockEachOther)
{
    // setpriv can switch to another uid only when run by root, so the test is skipped otherwise.
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to run the probe as two users";
    constexpr uid_t kFirstUser = 61001, kSecondUser = 61002;
    const tovi::TempDir scratch("kerbloom-two-users");
    // A world-writable folder with the sticky bit lets each uid create its own `kerbloom-<uid>`
    // folder there, while neither can remove the other's.
    std::filesystem::permissions(scratch.path(), std::filesystem::perms::all | std::filesystem::perms::sticky_bit);
    const shelltest::ScopedVariable noRuntime("XDG_RUNTIME_DIR", std::nullopt);
    const shelltest::ScopedVariable temporary("TMPDIR", scratch.path());

    // The first user runs again last, to show that its folder left from the first run is still
    // accepted.
    for (const uid_t user : {kFirstUser, kSecondUser, kFirstUser}) {
        const Outcome started = runProbe(title(), user);
        EXPECT_NE(started.out.find("created"), std::string::npos) << "user " << user << ": " << started.err;
    }
    int out[2], err[2], hold = -1;
    ASSERT_EQ(::pipe(out), 0);
    ASSERT_EQ(::pipe(err), 0);
    // Given "hold" and an open stdin, the first user's probe keeps running after printing
    // "created" until `hold` is closed.
    const pid_t first = spawnProbe({title(), "hold"}, out[1], err[1], &hold, kFirstUser);
    ::close(out[1]);
    ::close(err[1]);
    std::string said;
    char c = 0;
    // Reads one byte at a time and stops as soon as "created" has arrived or the pipe ends, so the
    // test does not wait for the child to exit.
    while (said.find("created") == std::string::npos && ::read(out[0], &c, 1) == 1)
        said += c;
    EXPECT_EQ(said, "created");
    // The first user's copy is still running here, and the second user's copy must start anyway.
    const Outcome second = runProbe(title(), kSecondUser);
    EXPECT_NE(second.out.find("created"), std::string::npos) << second.err;
    ::close(hold);
    ::close(out[0]);
    // The held probe's stderr is drained before `waitpid`, so the child cannot stay blocked
    // writing to a full pipe.
    drain(err[0]);
    int status = 0;
    ::waitpid(first, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST(SingleInstance, AnUnusableLockFolderIsItsOwnError)
{
    // A runtime folder that does not exist must make the lock throw an `Exception` carrying the
    // lock error's own message.
    const shelltest::ScopedVariable runtime("XDG_RUNTIME_DIR", "/nonexistent/folder");
    try {
        tovi::shell::InstanceLock lock("x");
        ADD_FAILURE() << "no exception";
    } catch (const tovi::shell::Exception& e) {
        EXPECT_EQ(e.message(), "多重起動防止機能のエラー");
    }
}

} // namespace
