// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The application's input handling and the command line, without a window.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "game/app/PexoApp.h"
#include "game/app/ProgramEntry.h"
#include "shell/VirtualKey.h"
#include "support/File.h"

namespace kerbloom {
namespace {

// A task that records every key delivered to it, to show which keys the app lets through.
class KeyProbe : public Task {
public:
    void onKey(int key) override { keys.push_back(key); }
    std::vector<int> keys;
};

// Built with default launch options and no window; windowProc is opened so the test can feed
// messages directly.
class WindowlessApp : public PexoApp {
public:
    WindowlessApp() : PexoApp(LaunchOptions{}) {}
    using PexoApp::windowProc;
};

TEST(PexoApp, AutoRepeatedKeysDoNotReachTheTasks)
{
    WindowlessApp app;
    KeyProbe probe;
    app.game().taskList.add(probe);
    tovi::dx::WindowMessage message;
    message.type = tovi::dx::MessageType::KeyDown;
    message.key = kSpaceKey;
    app.windowProc(message);
    // Messages flagged as repeats are dropped, so only the first press arrives.
    message.repeat = true;
    app.windowProc(message);
    app.windowProc(message);
    EXPECT_EQ(probe.keys, std::vector<int>{kSpaceKey});
}

// A key-down message for one key, not flagged as a repeat.
tovi::dx::WindowMessage keyDown(int key)
{
    tovi::dx::WindowMessage message;
    message.type = tovi::dx::MessageType::KeyDown;
    message.key = key;
    return message;
}

// During play Escape and Pause stop game time and start it again; the field
// takes no keys meanwhile. Elsewhere they are keys like any other.
TEST(PexoApp, EscapeAndPausePauseAndResumePlay)
{
    WindowlessApp app;
    KeyProbe probe;
    app.game().taskList.add(probe);
    // The app checks this global scene to decide what Escape and Pause do.
    currentScene = Task::Title;
    // On the title, Escape is an ordinary key: it reaches the tasks and pauses nothing.
    app.windowProc(keyDown(tovi::dx::vk::Escape));
    EXPECT_FALSE(app.playerPaused());
    currentScene = Task::Play;
    // Each pause key sets both the player's pause and the clock's, swallows other keys, and the
    // same key resumes.
    for (const int pauseKey : {tovi::dx::vk::Escape, tovi::dx::vk::Pause}) {
        app.windowProc(keyDown(pauseKey));
        EXPECT_TRUE(app.playerPaused());
        EXPECT_TRUE(app.clock().paused());
        app.windowProc(keyDown('Q'));
        app.windowProc(keyDown(pauseKey));
        EXPECT_FALSE(app.playerPaused());
        EXPECT_FALSE(app.clock().paused());
    }
    app.windowProc(keyDown('Q'));
    // Only the title's Escape and this last Q reach the tasks; pause keys in Play and the Q
    // pressed while paused do not.
    EXPECT_EQ(probe.keys, (std::vector<int>{tovi::dx::vk::Escape, 'Q'}));
}

TEST(ProgramEntry, TestPlayPasswordIsEverythingAfterALeadingAt)
{
    using Args = std::vector<std::string>;
    // Only a first argument starting with @ gives a password. The rest of it and any later
    // arguments are joined with single spaces, a lone @ gives an empty password, and an @ anywhere
    // else gives none.
    EXPECT_EQ(testPlayPasswordOf(Args{}), std::nullopt);
    EXPECT_EQ(testPlayPasswordOf(Args{"@"}), "");
    EXPECT_EQ(testPlayPasswordOf(Args{"@secret"}), "secret");
    EXPECT_EQ(testPlayPasswordOf(Args{"@two", "words"}), "two words");
    EXPECT_EQ(testPlayPasswordOf(Args{"x@y"}), std::nullopt);
    EXPECT_EQ(testPlayPasswordOf(Args{"", "@late"}), std::nullopt);
}

TEST(ProgramEntry, StandardArchiveBesideTheProgramElseInShare)
{
    namespace fs = std::filesystem;
    tovi::TempDir dir("kerbloom-install");
    const fs::path bin = fs::path(dir.path()) / "bin";
    const fs::path share = fs::path(dir.path()) / "share" / "kerbloom";
    fs::create_directories(bin);
    fs::create_directories(share);
    // The two candidates: beside the program in bin, or in share/kerbloom next to bin.
    const std::string beside = (bin / content::kStandardArchiveName).string();
    const std::string shared = (share / content::kStandardArchiveName).string();
    // Neither exists: the error will name the place beside the program.
    EXPECT_EQ(findStandardArchive(bin), beside);
    // One written byte makes the file exist.
    std::ofstream(shared).put('x');
    EXPECT_EQ(findStandardArchive(bin), shared);
    std::ofstream(beside).put('x');
    // When both exist, the one beside the program wins.
    EXPECT_EQ(findStandardArchive(bin), beside);
}

} // namespace
} // namespace kerbloom
