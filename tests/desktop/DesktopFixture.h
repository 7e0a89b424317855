// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The real game program on a virtual X server: players of their own
// (runtime, settings and data folders), its windows found by title.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/File.h"
#include "tests/desktop/ChildProcess.h"
#include "tests/desktop/XServer.h"

namespace desktoptest {

inline constexpr const char* kGameTitle = "Kerbloom";
inline constexpr const char* kErrorTitle = "エラー [Kerbloom]";

class DesktopFixture : public ::testing::Test {
protected:
    DesktopFixture();

    // A player's folders and the given display; headless drivers removed.
    ChildProcess::Environment playerEnvironment(const ChildProcess::Environment& display) const;
    // The game with these arguments and these variables on top of the player's.
    std::unique_ptr<ChildProcess> startGame(const XServer& x, const std::string& program = KERBLOOM_PROGRAM,
                                            const std::vector<std::string>& arguments = {},
                                            const ChildProcess::Environment& extra = {});
    // The visible window with exactly this title, or empty after the limit.
    std::string waitForWindow(const XServer& x, const std::string& title,
                              std::chrono::milliseconds limit = std::chrono::seconds(20)) const;
    static std::string windowTitled(const XServer& x, const std::string& title);
    // Where screenshots are kept (the build folder).
    static std::string screenshot(const XServer& x, const std::string& name);

    tovi::TempDir dir{"kerbloom-desktop-test"};
    std::string home;
    int started_ = 0;
};

} // namespace desktoptest
