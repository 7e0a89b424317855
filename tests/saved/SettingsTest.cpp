// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The player's settings kept between runs: what is saved comes back, a
// damaged file gives the defaults with one line on stderr, and a file is
// replaced whole or not at all.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/saved/AtomicFile.h"
#include "game/saved/Settings.h"
#include "support/File.h"
#include "tests/saved/SavedText.h"

namespace kerbloom {
namespace {

namespace fs = std::filesystem;

using test::contentOf;
using test::linesOf;

class SettingsTest : public testing::Test {
protected:
    void write(const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

    tovi::TempDir root{"kerbloom-settings"};
    std::string path = root.path() + "/config/kerbloom/settings.ini";
};

TEST_F(SettingsTest, WhatIsSavedComesBackAndAMissingFileGivesTheDefaults)
{
    testing::internal::CaptureStderr();
    EXPECT_EQ(Settings::load(path), Settings{});
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

    Settings chosen;
    chosen.fullScreen = true;
    chosen.windowScale = 3;
    chosen.musicVolume = 0;
    chosen.effectVolume = 2;
    chosen.keyHints = true;
    chosen.soundOn = false;
    chosen.dataSet = "/home/player/.local/share/kerbloom/夏 休み.ZUDA";
    ASSERT_TRUE(chosen.save(path)); // its folders are made on the way
    EXPECT_EQ(Settings::load(path), chosen);
}

TEST_F(SettingsTest, DamagedLinesAreSkippedAndAnUnreadableFileIsIgnoredWithOneLine)
{
    fs::create_directories(fs::path(path).parent_path());
    Settings quiet;
    quiet.musicVolume = 1;
    const std::pair<std::string, Settings> cases[] = {{"[screen\nfull_screen=true\n", Settings{}},
                                                      {"[sound]\nmusic_volume=1\nmusic_volume=2\n", quiet},
                                                      {std::string("\0\xff\xfe[", 4), Settings{}}};
    for (const auto& [damaged, kept] : cases) {
        write(damaged);
        testing::internal::CaptureStderr();
        EXPECT_EQ(Settings::load(path), kept) << damaged;
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(linesOf(said), 1) << said;
        EXPECT_NE(said.find(path), std::string::npos) << said;
    }
    fs::remove(path);
    fs::create_directory(path); // a folder where the file should be
    testing::internal::CaptureStderr();
    IniFile file(path);
    EXPECT_EQ(Settings::load(file), Settings{});
    EXPECT_FALSE(quiet.save(file));
    EXPECT_FALSE(quiet.save(file));
    EXPECT_EQ(linesOf(testing::internal::GetCapturedStderr()), 1);
    EXPECT_TRUE(fs::is_directory(path));
}

TEST_F(SettingsTest, ValuesOutOfRangeOrOfTheWrongKindKeepTheirDefaultsAlone)
{
    fs::create_directories(fs::path(path).parent_path());
    write("[screen]\nfull_screen=maybe\nwindow_scale=9\n[sound]\nmusic_volume=-1\neffect_volume=1\n"
          "[play]\nkey_hints=true\n");
    Settings expected;
    expected.effectVolume = 1;
    expected.keyHints = true;
    EXPECT_EQ(Settings::load(path), expected);
}

TEST_F(SettingsTest, AnAtomicWriteReplacesTheFileWholeAndLeavesNothingBehind)
{
    const std::string folder = root.path() + "/state";
    const std::string target = folder + "/file";
    writeFileAtomically(target, "old");
    writeFileAtomically(target, "new content");
    EXPECT_EQ(contentOf(target), "new content");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);

    // A rename that cannot happen (a folder is in the way) keeps the target
    // as it was and removes the temporary file.
    const std::string blocked = folder + "/blocked";
    fs::create_directories(blocked + "/inside");
    EXPECT_THROW(writeFileAtomically(blocked, "lost"), std::system_error);
    EXPECT_TRUE(fs::is_directory(blocked + "/inside"));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2);

    // Saving settings over that folder reports it and goes on.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(Settings{}.save(blocked));
    EXPECT_EQ(linesOf(testing::internal::GetCapturedStderr()), 1);
}

TEST_F(SettingsTest, TheFileLivesInTheConfigurationFolderOfTheEnvironment)
{
    const char* saved = std::getenv("XDG_CONFIG_HOME");
    const std::string before = saved ? saved : "";
    setenv("XDG_CONFIG_HOME", root.path().c_str(), 1);
    EXPECT_EQ(Settings::defaultPath(), root.path() + "/kerbloom/settings.ini");
    setenv("XDG_CONFIG_HOME", "relative/path", 1);
    setenv("HOME", "/home/player", 1);
    EXPECT_EQ(Settings::defaultPath(), "/home/player/.config/kerbloom/settings.ini");
    if (saved)
        setenv("XDG_CONFIG_HOME", before.c_str(), 1);
    else
        unsetenv("XDG_CONFIG_HOME");
}

} // namespace
} // namespace kerbloom
