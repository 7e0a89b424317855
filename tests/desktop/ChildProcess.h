// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A program started by a test: its own environment changes, standard error
// kept in a file, waited for with a time limit, ended when the test ends.
#include <sys/types.h>

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace desktoptest {

class ChildProcess {
public:
    // Variables mapped to nullopt are removed from the environment.
    using Environment = std::map<std::string, std::optional<std::string>>;

    // passedFd, when not negative, becomes the child's descriptor 3.
    ChildProcess(const std::vector<std::string>& argv, const Environment& changes, const std::string& errorFile,
                 int passedFd = -1);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t pid() const { return pid_; }
    // The exit code, or nullopt when it is still running after the limit
    // (or ended by a signal).
    std::optional<int> waitFor(std::chrono::milliseconds limit);
    bool running();
    // Asks it to end, as a desktop session does.
    void terminate();
    // SIGTERM, then SIGKILL when it does not go within the limit.
    void stop(std::chrono::milliseconds limit = std::chrono::seconds(5));
    // Whether the process has the file open.
    bool holdsOpen(const std::string& path) const;

private:
    pid_t pid_ = -1;
    bool ended_ = false;
    int status_ = 0;
};

// The whole file as text (a program's saved standard error); empty when it
// cannot be read.
std::string textOf(const std::string& path);

// Runs a program to its end and returns its standard output.
std::string outputOf(const std::vector<std::string>& argv, const ChildProcess::Environment& changes = {});

// Waits until the condition holds or the limit passes; the last answer.
template <typename Condition>
bool eventually(Condition condition, std::chrono::milliseconds limit)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    for (;;) {
        if (condition())
            return true;
        if (std::chrono::steady_clock::now() >= end)
            return condition();
        struct timespec pause {
            0, 20'000'000
        };
        nanosleep(&pause, nullptr);
    }
}

} // namespace desktoptest
