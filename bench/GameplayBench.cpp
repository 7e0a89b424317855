// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One play frame with a full field (30 walkers, 5 nurses, 5 birds, 20 items
// and 10 shots) against the same with an empty field: first the enemy and
// shot updates alone, then the whole update and render on the software
// renderer against a frame that only clears and presents.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "bench/RatioReporter.h"
#include "game/play/KeyLayout.h"
#include "game/play/enemies/BirdEnemy.h"
#include "game/play/enemies/FallingItem.h"
#include "game/play/enemies/NurseEnemy.h"
#include "game/play/enemies/Walker.h"
#include "game/play/shots/NormalBullet.h"
#include "game/play/shots/RainBullet.h"
#include "game/scenes/Game.h"
#include "shell/SdlDevice.h"
#include "support/Random.h"
#include "tests/standins/SoundRecorder.h"

namespace {

using namespace kerbloom;

constexpr int kFrameMs = 16;

// The game in Play on the generated standard archive, drawn offscreen.
struct PlayingGame {
    PlayingGame()
    {
        game.useSoundPlayer(sound);
        game.start(*device, std::string(KERBLOOM_ARCHIVE_DIR) + "/" + content::kStandardArchiveName);
        game.font = font.get();
        for (Task::SceneID scene : {Task::StageEnter, Task::StageIntro, Task::Ready, Task::Play}) {
            game.taskList.nextScene = scene;
            game.update(1);
        }
        // The first frame lays in the font and uploads the textures.
        fill(true);
        render();
    }

    // The field of the measured frame, made anew so that every frame starts
    // from the same state.
    void fill(bool full)
    {
        tovi::Random::global().seed(7, [] { return 1; });
        game.enemyTask.enemies.clear();
        game.bulletTask.bullets.clear();
        game.hitMarkTask.marks.clear();
        game.coverGrid.reset();
        game.stageProgress.life = StageProgress::kFullLife;
        game.stageProgress.cellsLeft = game.stageProgress.cellsTotal;
        game.taskList.nextScene = Task::Play;
        if (!full)
            return;
        EnemyTask& enemies = game.enemyTask;
        for (int i = 0; i < 30; ++i)
            enemies.addEnemy(std::make_unique<Walker>(game, Walker::Arrival::PlayStart));
        for (int i = 0; i < 5; ++i) {
            enemies.addEnemy(std::make_unique<NurseEnemy>(game));
            enemies.addEnemy(std::make_unique<BirdEnemy>(game));
        }
        for (int i = 0; i < 20; ++i)
            enemies.addEnemy(std::make_unique<FallingItem>(game, static_cast<float>(keyX[i]), 20.0f));
        for (int i = 0; i < 5; ++i) {
            game.bulletTask.bullets.push_back(std::make_unique<NormalBullet>(game, i * 7));
            game.bulletTask.bullets.push_back(std::make_unique<RainBullet>(game, i * 7 + 3));
        }
    }

    void render()
    {
        device->clear(tovi::shell::kOpaqueBlack);
        device->beginScene();
        batch->begin();
        game.draw(*batch);
        batch->end();
        device->endScene();
        device->present();
    }

    std::unique_ptr<tovi::shell::SdlDevice> device = tovi::shell::SdlDevice::offscreen(640, 480);
    std::unique_ptr<tovi::shell::SpriteBatch> batch = device->createSpriteBatch();
    std::unique_ptr<tovi::shell::Font> font = device->createFont({});
    tovi::shell::SoundRecorder sound;
    Game game;
};

PlayingGame& playing()
{
    static PlayingGame instance;
    return instance;
}

// The field is made anew every eight frames (128 ms): the normal shots land
// in the seventh, and the cost of pausing the clock is spread thin.
constexpr int kFramesPerFill = 8;

template <typename Frame>
void playFrames(benchmark::State& state, bool full, Frame frame)
{
    PlayingGame& p = playing();
    int frames = 0;
    for (auto _ : state) {
        if (frames++ % kFramesPerFill == 0) {
            state.PauseTiming();
            p.fill(full);
            state.ResumeTiming();
        }
        frame(p);
    }
}

void updateField(benchmark::State& state, bool full)
{
    playFrames(state, full, [](PlayingGame& p) {
        p.game.enemyTask.update(kFrameMs);
        p.game.bulletTask.update(kFrameMs);
    });
}

void BM_UpdateEmptyField(benchmark::State& state)
{
    updateField(state, false);
}
void BM_UpdateFullField(benchmark::State& state)
{
    updateField(state, true);
}

void BM_FullFrame(benchmark::State& state)
{
    playFrames(state, true, [](PlayingGame& p) {
        p.game.update(kFrameMs);
        p.render();
    });
}

void BM_ClearAndPresent(benchmark::State& state)
{
    PlayingGame& p = playing();
    for (auto _ : state) {
        p.device->clear(tovi::shell::kOpaqueBlack);
        p.device->beginScene();
        p.device->endScene();
        p.device->present();
    }
}

BENCHMARK(BM_UpdateEmptyField)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UpdateFullField)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ClearAndPresent)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    return kerbloom::bench::runWithRatios(
        argc, argv,
        {{"enemy + shot update, full field / empty field", "BM_UpdateFullField", "BM_UpdateEmptyField", 20.0},
         // The picture, doors, cover grid, gauges and 70 sprites against a bare
         // clear and present on the software renderer: at most 40 times, so
         // that a slow machine still draws a full frame well within 60 Hz.
         {"full play frame (update + render) / clear and present", "BM_FullFrame", "BM_ClearAndPresent", 40.0}});
}
