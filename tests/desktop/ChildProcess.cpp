// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/desktop/ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

// The parent's environment, copied by environmentWith.
extern char** environ;

namespace desktoptest {
namespace {

// A descriptor passed to the child is found there as descriptor 3.
constexpr int kPassedFd = 3;

// Copies the parent's environment without any name listed in changes, then appends each change
// that has a value, so a name mapped to nullopt is removed; an entry without '=' is matched by its
// whole text.
std::vector<std::string> environmentWith(const ChildProcess::Environment& changes)
{
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry(*e);
        if (!changes.contains(entry.substr(0, entry.find('='))))
            env.push_back(entry);
    }
    for (const auto& [name, value] : changes)
        if (value)
            env.push_back(name + "=" + *value);
    return env;
}

// The pointers point into strings, which must outlive them and must not be resized; the list ends
// with nullptr, as posix_spawnp needs.
std::vector<char*> pointersTo(std::vector<std::string>& strings)
{
    std::vector<char*> pointers;
    for (std::string& s : strings)
        pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Standard input always comes from /dev/null; a negative out, err or passed leaves that descriptor
// inherited from the parent.
pid_t spawn(const std::vector<std::string>& argv, const ChildProcess::Environment& changes, int out, int err,
            int passed = -1)
{
    std::vector<std::string> args = argv;
    std::vector<std::string> env = environmentWith(changes);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    if (out >= 0)
        posix_spawn_file_actions_adddup2(&actions, out, 1);
    if (err >= 0)
        posix_spawn_file_actions_adddup2(&actions, err, 2);
    if (passed >= 0)
        posix_spawn_file_actions_adddup2(&actions, passed, kPassedFd);
    pid_t pid = -1;
    const int failed =
        posix_spawnp(&pid, args[0].c_str(), &actions, nullptr, pointersTo(args).data(), pointersTo(env).data());
    // The actions are destroyed before any throw.
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0)
        throw std::runtime_error("cannot start " + args[0]);
    return pid;
}

} // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const Environment& changes,
                           const std::string& errorFile, int passedFd)
{
    // O_CLOEXEC keeps the log out of other children; the dup2 in the child makes a copy without
    // that flag.
    const int err = ::open(errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    try {
        // Standard output goes to the log as well: a child must not hold the
        // test runner's pipe open should the test end without it.
        pid_ = spawn(argv, changes, err, err, passedFd);
    } catch (...) {
        ::close(err);
        throw;
    }
    ::close(err);
}

ChildProcess::~ChildProcess()
{
    // Stops the child, so no process outlives its ChildProcess.
    stop();
}

std::optional<int> ChildProcess::waitFor(std::chrono::milliseconds limit)
{
    // After waiting, only a normal exit yields a code; a child ended by a signal, or still running
    // at the limit, gives nullopt.
    eventually([this] { return !running(); }, limit);
    if (!ended_ || !WIFEXITED(status_))
        return std::nullopt;
    return WEXITSTATUS(status_);
}

bool ChildProcess::running()
{
    // waitpid with WNOHANG reaps the child at most once; ended_ records it, so the pid is not
    // waited on again.
    if (!ended_ && ::waitpid(pid_, &status_, WNOHANG) == pid_)
        ended_ = true;
    return !ended_;
}

void ChildProcess::terminate()
{
    // SIGTERM is sent only while the child runs.
    if (running())
        ::kill(pid_, SIGTERM);
}

void ChildProcess::stop(std::chrono::milliseconds limit)
{
    if (!running())
        return;
    terminate();
    // waitFor also gives nullopt for a child that SIGTERM ended, hence the second running() check;
    // only a child still running gets SIGKILL and a blocking wait.
    if (waitFor(limit) || !running())
        return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, &status_, 0);
    ended_ = true;
}

bool ChildProcess::holdsOpen(const std::string& path) const
{
    // canonical throws for a missing path; each /proc/<pid>/fd link is compared with it, and an
    // error while listing ends the loop with false.
    const std::filesystem::path wanted = std::filesystem::canonical(path);
    std::error_code error;
    for (const auto& fd : std::filesystem::directory_iterator("/proc/" + std::to_string(pid_) + "/fd", error))
        if (std::filesystem::read_symlink(fd.path(), error) == wanted)
            return true;
    return false;
}

std::string textOf(const std::string& path)
{
    std::ifstream in(path);
    // Reads the whole file; a file that cannot be opened gives an empty string.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string outputOf(const std::vector<std::string>& argv, const ChildProcess::Environment& changes)
{
    int pipeFds[2];
    // Both ends are close-on-exec, so only the child's copy on its standard output stays open in
    // it.
    if (::pipe2(pipeFds, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe");
    pid_t pid = -1;
    try {
        pid = spawn(argv, changes, pipeFds[1], -1);
    } catch (...) {
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        throw;
    }
    ::close(pipeFds[1]);
    std::string text;
    std::array<char, 4096> buffer;
    ssize_t n = 0;
    // Reads until end of file (0) or an error (-1).
    while ((n = ::read(pipeFds[0], buffer.data(), buffer.size())) > 0)
        text.append(buffer.data(), static_cast<size_t>(n));
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return text;
}

} // namespace desktoptest
