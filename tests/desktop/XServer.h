// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A virtual X server of a given size for one test, with a window manager
// when asked (started by scripts/run-under-x.sh, as every test's server is),
// and the X tools the tests look at it with. Or a Wayland session on one
// (scripts/run-under-weston.sh): weston as the desktop, its Xwayland as the
// X server, input given on the virtual X server beneath.
#include <memory>
#include <string>
#include <vector>

#include "shell/Device.h"
#include "tests/desktop/ChildProcess.h"

namespace desktoptest {

class XServer {
public:
    // Throws std::runtime_error when the server does not come up.
    XServer(int width, int height, bool withWindowManager, const std::string& logFolder);
    // weston's output is width x height pixels at this scale.
    struct Weston {
        int scale = 1;
    };
    XServer(int width, int height, Weston session, const std::string& logFolder);
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    const std::string& display() const { return display_; }
    int width() const { return width_; }
    int height() const { return height_; }
    bool wayland() const { return !waylandDisplay_.empty(); }
    // DISPLAY set to this server (and WAYLAND_DISPLAY to its session),
    // headless settings of the test run removed.
    ChildProcess::Environment environment() const;
    // Runs xdotool where a player's hand gives input: the server itself, or
    // the one weston's window takes its seat input from.
    std::string input(const std::vector<std::string>& arguments) const;

    // Runs an X tool against this server and returns its output.
    std::string tool(const std::vector<std::string>& argv) const;
    // Windows whose name matches, as xdotool finds them (decimal ids).
    std::vector<std::string> windowsNamed(const std::string& name) const;
    // Where the window (or the frame a window manager put it in) lies in
    // the stack: 0 at the top; -1 when it is not there.
    int stackPosition(const std::string& window) const;
    // The window's client rectangle on the screen.
    tovi::shell::Rect geometry(const std::string& window) const;
    // Moves the pointer over the window, which gives it the focus where the
    // window manager's focus follows the pointer, as a player's hand would.
    void focus(const std::string& window) const;
    // Sets the input focus on the window and presses the keys there.
    void pressKeys(const std::string& window, const std::vector<std::string>& keys) const;
    // Saves the whole screen as a PNG.
    void screenshot(const std::string& path) const;

private:
    // Starts the script and reads the words its command tells on descriptor 3.
    std::vector<std::string> start(std::vector<std::string> argv, const std::string& logFolder);

    int width_;
    int height_;
    std::string display_;
    std::string waylandDisplay_; // the session's socket, a full path
    std::string inputDisplay_;
    std::string logFolder_;
    // The script's session and our end of the socket that holds it open.
    std::unique_ptr<ChildProcess> session_;
    int hold_ = -1;
};

} // namespace desktoptest
