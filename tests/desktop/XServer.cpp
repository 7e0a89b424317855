#include "tests/desktop/XServer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace desktoptest {
namespace {

using namespace std::chrono_literals;

// Xvfb writes its display number to the descriptor it is given once it
// accepts clients, so the number is free and the server ready.
std::string readDisplayNumber(int fd, ChildProcess& server)
{
    std::string number;
    const bool told = eventually(
        [&] {
            char c = 0;
            while (::read(fd, &c, 1) == 1) {
                if (c == '\n')
                    return true;
                number += c;
            }
            return !server.running();
        },
        10s);
    if (!told || number.empty())
        throw std::runtime_error("Xvfb did not start");
    return ":" + number;
}

std::string textOf(const std::string& path)
{
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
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
    : width_(width), height_(height)
{
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0)
        throw std::runtime_error("pipe");
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    try {
        server_ = std::make_unique<ChildProcess>(
            std::vector<std::string>{"Xvfb", "-displayfd", "3", "-screen", "0", screen, "-nolisten", "tcp", "-noreset"},
            ChildProcess::Environment{}, logFolder + "/xvfb.log", fds[1]);
        ::close(fds[1]);
        display_ = readDisplayNumber(fds[0], *server_);
    } catch (...) {
        ::close(fds[0]);
        throw;
    }
    ::close(fds[0]);
    // A client may be turned away while the server is still setting up.
    const auto answer = [this] { return tool({"xprop", "-root", "_NET_SUPPORTING_WM_CHECK"}); };
    if (!eventually([&] { return !answer().empty(); }, 10s))
        throw std::runtime_error("Xvfb does not answer on " + display_ + ": " + textOf(logFolder + "/xvfb.log"));
    if (withWindowManager)
        startWindowManager(logFolder);
}

void XServer::startWindowManager(const std::string& logFolder)
{
    const auto managed = [this] {
        return tool({"xprop", "-root", "_NET_SUPPORTING_WM_CHECK"}).find('#') != std::string::npos;
    };
    // Xvfb has only its built-in fonts.
    windowManager_ = std::make_unique<ChildProcess>(std::vector<std::string>{"evilwm", "-fn", "fixed"}, environment(),
                                                    logFolder + "/evilwm.log");
    if (!eventually([&] { return managed() || !windowManager_->running(); }, 10s) || !managed())
        throw std::runtime_error("evilwm did not start on " + display_ + ": " + textOf(logFolder + "/evilwm.log"));
}

XServer::~XServer()
{
    windowManager_.reset();
    server_.reset();
}

ChildProcess::Environment XServer::environment() const
{
    return {{"DISPLAY", display_}, {"SDL_VIDEODRIVER", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}};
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

tovi::dx::Rect XServer::geometry(const std::string& window) const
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

void XServer::pressKeys(const std::string& window, const std::vector<std::string>& keys) const
{
    std::vector<std::string> argv{"xdotool", "windowfocus", "--sync", window, "key"};
    argv.insert(argv.end(), keys.begin(), keys.end());
    tool(argv);
}

void XServer::screenshot(const std::string& path) const
{
    tool({"import", "-window", "root", path});
}

} // namespace desktoptest
