// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The shell's two costs: one typical game frame against a frame that only
// clears and presents (software renderer, offscreen), and the processor time
// the loop takes while the clock is paused, against two seconds of one core.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdlib>
#include <ctime>
#include <memory>

#include "bench/RatioReporter.h"
#include "game/app/GameWindow.h"
#include "shell/App.h"
#include "shell/SdlDevice.h"
#include "shell/demo/DemoScene.h"

namespace {

using namespace tovi::shell;

struct Offscreen {
    std::unique_ptr<SdlDevice> device = SdlDevice::offscreen(640, 480);
    DemoScene scene{*device};
};

Offscreen& offscreen()
{
    static Offscreen o;
    return o;
}

void BM_ClearAndPresent(benchmark::State& state)
{
    Offscreen& o = offscreen();
    for (auto _ : state) {
        o.scene.drawEmpty();
        o.device->present();
    }
}

void BM_TypicalFrame(benchmark::State& state)
{
    Offscreen& o = offscreen();
    uint32_t t = 0;
    for (auto _ : state) {
        o.scene.draw(t += 16);
        o.device->present();
    }
}

double processCpuSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// Pauses play in the first frame (run forgets pauses made before the
// loop). A second after the start, when the window's first events are
// answered, a timer notes the processor time used so far, and 2 s later
// again, then closes the window.
class PausedApp : public App {
public:
    double cpuAtStart = 0;
    double cpuAtEnd = 0;

protected:
    void onStart() override { SDL_AddTimer(1000, &PausedApp::tick, this); }
    void update(uint32_t) override
    {
        if (!playerPaused())
            togglePlayerPause();
    }

private:
    static Uint32 tick(Uint32, void* p)
    {
        auto* app = static_cast<PausedApp*>(p);
        if (app->cpuAtStart == 0) {
            app->cpuAtStart = processCpuSeconds();
            return 2000;
        }
        app->cpuAtEnd = processCpuSeconds();
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
        return 0;
    }
};

// Manual time: the processor seconds the whole process used during 2 s in
// which the window waited with its clock paused.
void BM_PausedLoopCpu(benchmark::State& state)
{
    for (auto _ : state) {
        PausedApp app;
        app.create(kerbloom::gameWindow("KerbloomShellBench", DeviceKind::Software));
        app.run();
        state.SetIterationTime(app.cpuAtEnd - app.cpuAtStart);
    }
}

void BM_TwoSecondsOfOneCore(benchmark::State& state)
{
    for (auto _ : state)
        state.SetIterationTime(2.0);
}

BENCHMARK(BM_ClearAndPresent)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TypicalFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PausedLoopCpu)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TwoSecondsOfOneCore)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Without a display, SDL's offscreen driver stands in (its event wait polls).
    if (!std::getenv("DISPLAY") && !std::getenv("SDL_VIDEODRIVER"))
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
    return kerbloom::bench::runWithRatios(
        argc, argv,
        // A clear is one 1.2 MB fill; the typical frame blends the picture, the
        // magnified grid, four 196 x 480 doors and 80 small sprites in
        // software, about a hundred times that, and must stay within a
        // 60 Hz frame on this renderer.
        {{"typical frame / clear+present frame (software renderer)", "BM_TypicalFrame", "BM_ClearAndPresent", 150},
         {"CPU while paused 2 s / one core for 2 s", "BM_PausedLoopCpu/iterations:1/manual_time",
          "BM_TwoSecondsOfOneCore/iterations:1/manual_time", 0.01}});
}
