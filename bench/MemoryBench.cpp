// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Heap the real game holds once a stage is in play (standard archive,
// textures, fonts and all 18 sounds loaded), against the 40 MB it may use.
// Measured with glibc's allocator statistics, which count SDL's and the
// libraries' allocations as well as our own.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdlib>

#include "bench/RatioReporter.h"
#include "game/app/GameApp.h"
#include "game/app/GameWindow.h"

namespace {

using namespace kerbloom;

constexpr double kBytesPerMegabyte = 1024.0 * 1024.0;
constexpr double kHeapGoalMegabytes = 40;
constexpr int kPlayFrames = 30;

size_t heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// The game brought into Play through its scenes; after some frames of play
// the heap is noted and the window closed.
class PlayingApp : public GameApp {
public:
    PlayingApp() : GameApp(options()) {}
    size_t heapAtPlay = 0;

protected:
    void update(uint32_t elapsedMs) override
    {
        GameApp::update(elapsedMs);
        if (frames_ == 0)
            for (Task::SceneID scene : {Task::StageEnter, Task::StageIntro, Task::Ready, Task::Play}) {
                game().taskList.nextScene = scene;
                GameApp::update(1);
            }
        if (++frames_ == kPlayFrames) {
            heapAtPlay = heapInUse();
            postClose();
        }
    }

private:
    static LaunchOptions options()
    {
        LaunchOptions o;
        o.programDir = KERBLOOM_ARCHIVE_DIR;
        return o;
    }
    int frames_ = 0;
};

// Manual time: megabytes in use (as seconds), so that the reporter can set
// them against the goal.
void BM_HeapAtPlay(benchmark::State& state)
{
    for (auto _ : state) {
        PlayingApp app;
        app.create(kerbloom::gameWindow(kTitle, tovi::shell::DeviceKind::Software));
        app.run();
        state.SetIterationTime(static_cast<double>(app.heapAtPlay) / kBytesPerMegabyte);
        state.counters["MB"] = static_cast<double>(app.heapAtPlay) / kBytesPerMegabyte;
    }
}

void BM_HeapGoal(benchmark::State& state)
{
    for (auto _ : state)
        state.SetIterationTime(kHeapGoalMegabytes);
}

BENCHMARK(BM_HeapAtPlay)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_HeapGoal)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv)
{
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    return kerbloom::bench::runWithRatios(argc, argv,
                                          {{"heap in use at Play / 40 MB", "BM_HeapAtPlay/iterations:1/manual_time",
                                            "BM_HeapGoal/iterations:1/manual_time", 1.0}});
}
