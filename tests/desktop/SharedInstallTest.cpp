// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A shared install: several players run the one installed game at once.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "support/File.h"
#include "tests/desktop/ChildProcess.h"

namespace desktoptest {
namespace {

using namespace std::chrono_literals;

// A player of their own: runtime folder (the single-instance lock), settings
// and data folders, headless.
ChildProcess::Environment playerEnvironment(const std::string& home)
{
    ChildProcess::Environment env{{"SDL_VIDEODRIVER", "offscreen"}, {"SDL_AUDIODRIVER", "dummy"}};
    for (const char* name : {"XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"}) {
        const std::string folder = home + "/" + name;
        std::filesystem::create_directories(folder);
        env[name] = folder;
    }
    return env;
}

TEST(SharedInstall, TwoPlayersWithTheirOwnRuntimeFoldersPlayOneArchiveAtOnce)
{
    const std::string archive = std::filesystem::path(KERBLOOM_PROGRAM).parent_path() / "PEXO_HR.AIR";
    ASSERT_TRUE(std::filesystem::exists(archive));
    tovi::TempDir homes("kerbloom-install-test");
    std::vector<std::unique_ptr<ChildProcess>> players;
    for (const std::string name : {"first", "second"}) {
        const std::string home = homes.path() + "/" + name;
        players.push_back(std::make_unique<ChildProcess>(std::vector<std::string>{KERBLOOM_PROGRAM},
                                                         playerEnvironment(home), home + ".err"));
    }
    for (const auto& player : players)
        EXPECT_TRUE(eventually([&] { return player->holdsOpen(archive); }, 20s));
    for (const auto& player : players)
        EXPECT_TRUE(player->running());
    for (const auto& player : players) {
        player->terminate();
        EXPECT_EQ(player->waitFor(10s), 0);
    }
}

} // namespace
} // namespace desktoptest
