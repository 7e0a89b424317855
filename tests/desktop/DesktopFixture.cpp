// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/desktop/DesktopFixture.h"

#include <filesystem>
#include <sstream>

namespace desktoptest {

// The dir member is declared before home, so it is already built when this initializer reads its
// path; putting home first would break that.
DesktopFixture::DesktopFixture() : home(dir.path() + "/home")
{
    // Made up front for playerEnvironment to point the XDG variables at, so each game finds its
    // runtime, settings, data and state folders already there.
    for (const char* folder : {"runtime", "config", "data", "state"})
        std::filesystem::create_directories(home + "/" + folder);
}

ChildProcess::Environment DesktopFixture::playerEnvironment(const ChildProcess::Environment& display) const
{
    // The player's variables are set after the copy, so they replace any entries of the same name
    // in display.
    ChildProcess::Environment env = display;
    env["XDG_RUNTIME_DIR"] = home + "/runtime";
    env["XDG_CONFIG_HOME"] = home + "/config";
    env["XDG_DATA_HOME"] = home + "/data";
    env["XDG_STATE_HOME"] = home + "/state";
    env["SDL_AUDIODRIVER"] = "dummy";
    return env;
}

std::unique_ptr<ChildProcess> DesktopFixture::startGame(const XServer& x, const std::string& program,
                                                        const std::vector<std::string>& arguments,
                                                        const ChildProcess::Environment& extra)
{
    // Pre-increment numbers the logs from 1, so a test's first game writes game1.err, its second
    // game2.err, and so on.
    const std::string log = dir.path() + "/game" + std::to_string(++started_) + ".err";
    std::vector<std::string> argv{program};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    ChildProcess::Environment environment = playerEnvironment(x.environment());
    // Applied last, so a test's own variables win, e.g. SDL_AUDIODRIVER=nowhere replaces the dummy
    // driver set by playerEnvironment.
    for (const auto& [name, value] : extra)
        environment[name] = value;
    return std::make_unique<ChildProcess>(argv, environment, log);
}

// xdotool matches a title against the window's legacy name, which SDL does
// not write in a form it can read beyond ASCII: candidates are found by the
// ASCII part and compared in full by their real (UTF-8) title.
std::string DesktopFixture::windowTitled(const XServer& x, const std::string& title)
{
    // Both kGameTitle and kErrorTitle contain the ASCII word Kerbloom; xdotool prints one window
    // id per line, read here as whitespace-separated words.
    std::istringstream ids(x.tool({"xdotool", "search", "--onlyvisible", "--name", "Kerbloom"}));
    for (std::string id; ids >> id;) {
        std::string name = x.tool({"xdotool", "getwindowname", id});
        // xdotool ends the name with a newline, which would stop the exact comparison from
        // matching.
        if (!name.empty() && name.back() == '\n')
            name.pop_back();
        if (name == title)
            return id;
    }
    return {};
}

std::string DesktopFixture::waitForWindow(const XServer& x, const std::string& title,
                                          std::chrono::milliseconds limit) const
{
    std::string id;
    // The assignment inside the condition keeps the last answer, so id stays empty when no
    // matching window appeared before the limit.
    eventually([&] { return !(id = windowTitled(x, title)).empty(); }, limit);
    return id;
}

std::string DesktopFixture::screenshot(const XServer& x, const std::string& name)
{
    std::filesystem::create_directories(KERBLOOM_SCREENSHOT_DIR);
    const std::string path = std::string(KERBLOOM_SCREENSHOT_DIR) + "/" + name + ".png";
    x.screenshot(path);
    return path;
}

} // namespace desktoptest
