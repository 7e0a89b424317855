// Start-up time of the game: from process start to the first presented
// frame, against a bare SDL program that opens a window and presents one
// frame. Both run as child processes of this program (the same binary in a
// child mode), which report the moment of their first present on a pipe.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>

#include "bench/RatioReporter.h"
#include "game/app/PexoApp.h"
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
class FirstFrameApp : public kerbloom::PexoApp {
public:
    FirstFrameApp(kerbloom::LaunchOptions options, int fd) : PexoApp(std::move(options)), fd_(fd) {}

protected:
    tovi::dx::Result render() override
    {
        // The shell presents right after the first render returns.
        if (++renders_ == 2) {
            signalPresented(fd_);
            postClose();
        }
        return PexoApp::render();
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
    app.create(kerbloom::kTitle, 640, 480, true, false, tovi::dx::kGameMenu, tovi::dx::DeviceKind::Software);
    return app.run(tovi::dx::kGameAccelerators);
}

int runBareChild(int fd)
{
    SDL_Init(SDL_INIT_VIDEO);
    {
        // Declared in this order so that the renderer goes before its window.
        const tovi::dx::WindowHandle window(
            SDL_CreateWindow("bare", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 640, 480, 0));
        const tovi::dx::RendererHandle renderer(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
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

void measure(benchmark::State& state, const char* mode)
{
    for (auto _ : state) {
        const double seconds = timeToFirstFrame(mode);
        if (seconds < 0) {
            state.SkipWithError("the child reported no frame");
            break;
        }
        state.SetIterationTime(seconds);
    }
}

void BM_BareSdlFirstFrame(benchmark::State& state)
{
    measure(state, kBareChild);
}
void BM_GameFirstFrame(benchmark::State& state)
{
    measure(state, kGameChild);
}

BENCHMARK(BM_BareSdlFirstFrame)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GameFirstFrame)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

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
          "BM_BareSdlFirstFrame/iterations:10/manual_time", 3.0}});
}
