// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Verifying a stage's replay headless against playing the stage: the longest
// golden replay, verified as `kerbloom --replay FILE --verify` does (the game
// started on the standard archive, then every frame played and compared), and
// its frames alone, against the stage's play time. The goal: under a tenth.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/RatioReporter.h"
#include "game/replay/HeadlessGame.h"
#include "game/replay/ReplayFile.h"
#include "game/replay/ReplayPlayer.h"

namespace {

using namespace kerbloom;

const std::string kArchive = std::string(KERBLOOM_ARCHIVE_DIR) + "/" + content::kStandardArchiveName;

const Replay& stageReplay()
{
    static const Replay replay = readReplay(std::string(KERBLOOM_GOLDEN_REPLAYS) + "/stage3-clear.kbreplay");
    return replay;
}

void verifyOrFail(benchmark::State& state, Game& game)
{
    ReplayPlayer player(game, stageReplay());
    if (player.verify())
        state.SkipWithError("the replay no longer plays as recorded");
}

void BM_VerifyStageWithStart(benchmark::State& state)
{
    for (auto _ : state) {
        HeadlessGame headless(kArchive);
        verifyOrFail(state, headless.game);
    }
}

void BM_VerifyStageFrames(benchmark::State& state)
{
    HeadlessGame headless(kArchive);
    for (auto _ : state)
        verifyOrFail(state, headless.game);
}

// The time a player spends on the stage, as recorded.
void BM_PlayStage(benchmark::State& state)
{
    for (auto _ : state)
        state.SetIterationTime(static_cast<double>(stageReplay().playTimeMs()) / 1000.0);
}

BENCHMARK(BM_VerifyStageWithStart)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VerifyStageFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlayStage)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return kerbloom::bench::runWithRatios(argc, argv,
                                          {{"verifying a stage (with the game's start) / playing it",
                                            "BM_VerifyStageWithStart", "BM_PlayStage/iterations:1/manual_time", 0.1},
                                           {"verifying a stage's frames / playing it", "BM_VerifyStageFrames",
                                            "BM_PlayStage/iterations:1/manual_time", 0.1}});
}
