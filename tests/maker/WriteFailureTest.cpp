// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A package that cannot be written says why, in the system's words, and
// names the file the author asked for, never the hidden work file beside it.
// The faults are injected into the real program (tests/faults), so they show
// whoever runs the tests.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "tests/maker/PackageFixture.h"

namespace {

struct ProgramRun {
    int code;
    std::string output;
};

ProgramRun runProgram(const std::string& environment, const std::string& arguments)
{
    // The sanitizers' runtime must not insist on coming first.
    const std::string command = "env ASAN_OPTIONS=verify_asan_link_order=0 LD_PRELOAD=" KERBLOOM_FILE_FAULTS " " +
                                environment + " " KERBLOOM_MAKER_PROGRAM " " + arguments + " 2>&1";
    ProgramRun run{-1, {}};
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr)
        return run;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr)
        run.output += buffer;
    const int status = ::pclose(pipe);
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

} // namespace

TEST_F(PackageFixture, AFailedWriteNamesTheReasonAndTheTarget)
{
    png("title.png");
    jpeg("s.jpg");
    fixtures::writeFile(path("m.txt"), {'m'});
    const std::string project = "title = title.png\npassword = none\n[stage]\npicture = s.jpg\nstart = m.txt\n"
                                "clear = m.txt\npicture-message = m.txt\n";
    fixtures::writeFile(path("project.txt"), fixtures::Bytes(project.begin(), project.end()));
    std::filesystem::create_directory(path("out"));
    const std::string target = path("out/p.ZUDA");

    const struct {
        const char* fault;
        const char* reason;
    } cases[] = {
        {"EACCES", "Permission denied"},
        {"EROFS", "Read-only file system"},
        {"ENOSPC", "No space left on device"},
    };
    for (const auto& c : cases) {
        const ProgramRun run =
            runProgram(std::string("KERBLOOM_FAULT=") + c.fault + " KERBLOOM_FAULT_FOLDER=" + path("out"),
                       "build " + path("project.txt") + " -o " + target);
        EXPECT_EQ(run.code, 1) << c.fault << ": " << run.output;
        EXPECT_NE(run.output.find(target), std::string::npos) << run.output;
        EXPECT_NE(run.output.find(c.reason), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find(".kerbloom-"), std::string::npos) << run.output;
        EXPECT_TRUE(std::filesystem::is_empty(path("out"))) << c.fault;
    }
    const ProgramRun written = runProgram("", "build " + path("project.txt") + " -o " + target);
    EXPECT_EQ(written.code, 0) << written.output;
}
