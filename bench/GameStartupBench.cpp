// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up time of the game: from process start to the first presented
// frame, against a bare SDL program that opens a window and presents one
// frame. Both run as child processes of this program (the same binary in a
// child mode), which report the moment of their first present on a pipe.
// Also how long the installed program takes to give up when its display is
// not there, against a normal start.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>

#include "bench/RatioReporter.h"
#include "game/app/GameApp.h"
#include "game/app/GameWindow.h"
#include "shell/SdlHandles.h"

namespace {

constexpr const char* kGameChild = "--child-game";
constexpr const char* kBareChild = "--child-bare";

void signalPresented(int fd)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = write(fd, &byte, 1);
    close(fd);
}

// The real game, which reports once its first frame is on screen.
class FirstFrameApp : public kerbloom::GameApp {
public:
    FirstFrameApp(kerbloom::LaunchOptions options, int fd) : GameApp(std::move(options)), fd_(fd) {}

protected:
    bool render() override
    {
        // The shell presents right after the first render returns.
        if (++renders_ == 2) {
            signalPresented(fd_);
            postClose();
        }
        return GameApp::render();
    }

private:
    int fd_;
    int renders_ = 0;
};

int runGameChild(int fd)
{
    kerbloom::LaunchOptions options;
    options.programDir = KERBLOOM_ARCHIVE_DIR;
    FirstFrameApp app(options, fd);
    app.create(kerbloom::gameWindow(kerbloom::kTitle, tovi::shell::DeviceKind::Software));
    return app.run();
}

int runBareChild(int fd)
{
    SDL_Init(SDL_INIT_VIDEO);
    {
        // Declared in this order so that the renderer goes before its window.
        const tovi::shell::WindowHandle window(
            SDL_CreateWindow("bare", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 640, 480, 0));
        const tovi::shell::RendererHandle renderer(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
        SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 255);
        SDL_RenderClear(renderer.get());
        SDL_RenderPresent(renderer.get());
        signalPresented(fd);
    }
    SDL_Quit();
    return 0;
}

// Seconds from starting the child to its report of the first present.
double timeToFirstFrame(const char* mode)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return -1;
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        const std::string fd = std::to_string(pipeEnds[1]);
        execl("/proc/self/exe", "game_startup_bench", mode, fd.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeEnds[1]);
    char byte = 0;
    const bool reported = read(pipeEnds[0], &byte, 1) == 1;
    const auto presented = std::chrono::steady_clock::now();
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!reported)
        return -1;
    return std::chrono::duration<double>(presented - start).count();
}

// An X display number with no server behind it.
std::string absentDisplay()
{
    struct stat st {};
    int number = 1000;
    while (stat(("/tmp/.X11-unix/X" + std::to_string(number)).c_str(), &st) == 0)
        ++number;
    return ":" + std::to_string(number);
}

// Seconds from starting the real program, its DISPLAY naming no server, to
// its failing exit.
double timeToGiveUpWithoutDisplay()
{
    const std::string display = absentDisplay();
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        unsetenv("SDL_VIDEODRIVER");
        unsetenv("WAYLAND_DISPLAY");
        setenv("DISPLAY", display.c_str(), 1);
        // Its one line of explanation is not the benchmark's output.
        dup2(open("/dev/null", O_WRONLY), STDERR_FILENO);
        execl(KERBLOOM_PROGRAM, "kerbloom", static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    const auto ended = std::chrono::steady_clock::now();
    const bool failedAsItShould = WIFEXITED(status) && WEXITSTATUS(status) != 0 && WEXITSTATUS(status) != 127;
    return failedAsItShould ? std::chrono::duration<double>(ended - start).count() : -1;
}

template <typename Run>
void measure(benchmark::State& state, Run run, const char* failure)
{
    for (auto _ : state) {
        const double seconds = run();
        if (seconds < 0) {
            state.SkipWithError(failure);
            break;
        }
        state.SetIterationTime(seconds);
    }
}

void BM_BareSdlFirstFrame(benchmark::State& state)
{
    measure(
        state, [] { return timeToFirstFrame(kBareChild); }, "the child reported no frame");
}
void BM_GameFirstFrame(benchmark::State& state)
{
    measure(
        state, [] { return timeToFirstFrame(kGameChild); }, "the child reported no frame");
}
void BM_GameGivesUpWithoutDisplay(benchmark::State& state)
{
    measure(state, timeToGiveUpWithoutDisplay, "the program did not fail as it should");
}

BENCHMARK(BM_BareSdlFirstFrame)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GameFirstFrame)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GameGivesUpWithoutDisplay)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Headless unless a display is chosen; no sound device needed.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (argc == 3 && std::strcmp(argv[1], kGameChild) == 0)
        return runGameChild(std::atoi(argv[2]));
    if (argc == 3 && std::strcmp(argv[1], kBareChild) == 0)
        return runBareChild(std::atoi(argv[2]));
    return kerbloom::bench::runWithRatios(
        argc, argv,
        {{"game start-up to first frame / bare SDL window's first frame", "BM_GameFirstFrame/iterations:10/manual_time",
          "BM_BareSdlFirstFrame/iterations:10/manual_time", 3.0},
         // Saying that there is no screen takes less than starting does.
         {"giving up without a display / game start-up to first frame",
          "BM_GameGivesUpWithoutDisplay/iterations:10/manual_time", "BM_GameFirstFrame/iterations:10/manual_time",
          1.0}});
}
