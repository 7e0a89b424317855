// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/desktop/XServer.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <stdexcept>

#include "support/File.h"

namespace desktoptest {
namespace {

using namespace std::chrono_literals;

// The command run on the server: it tells the display on descriptor 3 and
// holds the server until the other end of that socket closes.
constexpr const char* kHoldServer = "echo \"$DISPLAY\" >&3 && read -r _ <&3";
constexpr const char* kHoldSession =
    "echo \"$DISPLAY $XDG_RUNTIME_DIR/$WAYLAND_DISPLAY $KERBLOOM_INPUT_DISPLAY\" >&3 && read -r _ <&3";
// The script waits up to 10 s each for the server and the window manager.
constexpr auto kStartLimit = 30s;
constexpr auto kStopLimit = 10s;

// The display the command tells once the server and its window manager are
// up; empty when the script gave up first.
std::string readDisplay(int fd, ChildProcess& session)
{
    std::string display;
    const bool told = eventually(
        [&] {
            char c = 0;
            while (::read(fd, &c, 1) == 1) {
                if (c == '\n')
                    return true;
                display += c;
            }
            return !session.running();
        },
        kStartLimit);
    return told && session.running() ? display : std::string();
}

std::vector<std::string> words(const std::string& text)
{
    std::istringstream in(text);
    std::vector<std::string> all;
    for (std::string w; in >> w;)
        all.push_back(w);
    return all;
}

} // namespace

XServer::XServer(int width, int height, bool withWindowManager, const std::string& logFolder)
    : width_(width), height_(height), logFolder_(logFolder)
{
    std::vector<std::string> argv{KERBLOOM_RUN_UNDER_X};
    if (!withWindowManager)
        argv.push_back("--no-window-manager");
    argv.insert(argv.end(), {std::to_string(width) + "x" + std::to_string(height), "sh", "-c", kHoldServer});
    display_ = inputDisplay_ = start(argv, logFolder).at(0);
}

XServer::XServer(int width, int height, Weston session, const std::string& logFolder)
    : width_(width), height_(height), logFolder_(logFolder)
{
    const std::vector<std::string> told =
        start({KERBLOOM_RUN_UNDER_WESTON, "--scale", std::to_string(session.scale),
               std::to_string(width) + "x" + std::to_string(height), "sh", "-c", kHoldSession},
              logFolder);
    if (told.size() != 3)
        throw std::runtime_error("the Wayland session told too little");
    display_ = told[0];
    waylandDisplay_ = told[1];
    inputDisplay_ = told[2];
}

std::vector<std::string> XServer::start(std::vector<std::string> argv, const std::string& logFolder)
{
    int fds[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) != 0)
        throw std::runtime_error("socketpair");
    hold_ = fds[0];
    const std::string log = logFolder + "/x-server.log";
    try {
        session_ = std::make_unique<ChildProcess>(argv, ChildProcess::Environment{}, log, fds[1]);
    } catch (...) {
        ::close(fds[0]);
        ::close(fds[1]);
        throw;
    }
    ::close(fds[1]);
    ::fcntl(hold_, F_SETFL, O_NONBLOCK);
    std::vector<std::string> told = words(readDisplay(hold_, *session_));
    if (told.empty()) {
        ::close(hold_);
        throw std::runtime_error("no virtual X server: " + textOf(log));
    }
    return told;
}

XServer::~XServer()
{
    // The held command ends, and the script takes its server down with it.
    ::close(hold_);
    session_->waitFor(kStopLimit);
}

ChildProcess::Environment XServer::environment() const
{
    return {{"DISPLAY", display_},
            {"SDL_VIDEODRIVER", std::nullopt},
            {"WAYLAND_DISPLAY", wayland() ? std::optional(waylandDisplay_) : std::nullopt}};
}

std::string XServer::input(const std::vector<std::string>& arguments) const
{
    std::vector<std::string> argv{"xdotool"};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    return outputOf(argv, {{"DISPLAY", inputDisplay_}});
}

std::string XServer::tool(const std::vector<std::string>& argv) const
{
    return outputOf(argv, environment());
}

std::vector<std::string> XServer::windowsNamed(const std::string& name) const
{
    return words(tool({"xdotool", "search", "--name", name}));
}

// xwininfo lists the root's children from the top of the stack down, each
// with its own children indented beneath it.
int XServer::stackPosition(const std::string& window) const
{
    constexpr size_t kTopLevelIndent = 5;
    std::istringstream in(tool({"xwininfo", "-root", "-tree"}));
    int position = -1;
    for (std::string line; std::getline(in, line);) {
        const auto at = line.find("0x");
        if (at == std::string::npos || line.find_first_not_of(' ') != at)
            continue;
        if (at == kTopLevelIndent)
            ++position;
        if (std::to_string(std::stoul(line.substr(at), nullptr, 16)) == window)
            return position;
    }
    return -1;
}

tovi::shell::Rect XServer::geometry(const std::string& window) const
{
    std::istringstream in(tool({"xwininfo", "-id", window}));
    int left = 0, top = 0, width = 0, height = 0;
    for (std::string line; std::getline(in, line);) {
        const auto colon = line.find(':');
        if (colon == std::string::npos)
            continue;
        const std::string key = line.substr(0, colon);
        const auto value = [&] { return std::atoi(line.c_str() + colon + 1); };
        if (key == "  Absolute upper-left X")
            left = value();
        else if (key == "  Absolute upper-left Y")
            top = value();
        else if (key == "  Width")
            width = value();
        else if (key == "  Height")
            height = value();
    }
    return {left, top, left + width, top + height};
}

void XServer::focus(const std::string& window) const
{
    // The window manager's focus follows the pointer as it enters a window:
    // a pointer that already rests where the window appeared enters nothing.
    tool({"xdotool", "mousemove", "--sync", "0", "0"});
    tool({"xdotool", "mousemove", "--window", window, "--sync", "320", "240"});
}

void XServer::pressKeys(const std::string& window, const std::vector<std::string>& keys) const
{
    std::vector<std::string> argv{"xdotool", "windowfocus", "--sync", window, "key"};
    argv.insert(argv.end(), keys.begin(), keys.end());
    tool(argv);
}

void XServer::screenshot(const std::string& path) const
{
    if (!wayland()) {
        tool({"import", "-window", "root", path});
        return;
    }
    // weston-screenshooter names its file itself, in the folder it runs in.
    const tovi::TempDir shot("kerbloom-screenshot");
    outputOf({"sh", "-c", "cd \"$1\" && weston-screenshooter && mv wayland-screenshot-*.png \"$2\"", "sh", shot.path(),
              path},
             environment());
}

} // namespace desktoptest
