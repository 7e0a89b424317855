// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Replays played on the Game: a stage plays again the same whatever its frame
// lengths, the golden replays of the standard data still play as recorded, and
// a replay that no longer matches names the first difference.
#include <gtest/gtest.h>

#include <filesystem>

#include "game/play/KeyLayout.h"
#include "game/replay/HeadlessGame.h"
#include "game/replay/ReplayFile.h"
#include "game/replay/ReplayPlayer.h"
#include "game/replay/StageSnapshot.h"
#include "support/Error.h"
#include "support/Random.h"
#include "tests/game/BuiltArchive.h"
#include "tests/replay/ScriptedPlayer.h"

namespace kerbloom::test {
namespace {

constexpr std::size_t kGoalBytes = 20 * 1024;

struct Played {
    std::optional<std::string> difference;
    StageState end;
    bool operator==(const Played&) const = default;
};

// On a game of its own, started afresh.
Played play(const Replay& replay)
{
    HeadlessGame headless(builtStandardArchive());
    ReplayPlayer player(headless.game, replay);
    return {player.verify(), stageStateOf(headless.game)};
}

// The game's generator is seeded too: the stage is the same at every run.
Replay recordStage(ScriptedPlayer::Aim aim, ScriptedPlayer::FrameLength frames, uint32_t seed)
{
    HeadlessGame headless(builtStandardArchive());
    tovi::Random::global().seed(seed, [seed] { return static_cast<int>(seed); });
    std::optional<Replay> replay = ScriptedPlayer(headless.game, seed, std::move(frames)).playStage(aim);
    EXPECT_TRUE(replay.has_value());
    return replay.value_or(Replay{});
}

TEST(ReplayPlay, AStageRecordedUnderUnevenFramesPlaysTheSameThreeTimes)
{
    for (const auto aim : {ScriptedPlayer::Aim::Clear, ScriptedPlayer::Aim::Lose}) {
        const Replay replay = recordStage(aim, ScriptedPlayer::unevenFrame, 5);
        EXPECT_EQ(replay.cleared, aim == ScriptedPlayer::Aim::Clear);
        EXPECT_FALSE(replay.keys.empty());
        // Read back from its bytes, as a shared replay would be.
        const Replay copy = decodeReplay(encodeReplay(replay), "uneven");
        const Played first = play(copy);
        EXPECT_EQ(first.difference, std::nullopt);
        EXPECT_EQ(first.end, replay.outcome);
        EXPECT_EQ(play(copy), first);
        EXPECT_EQ(play(copy), first);
    }
}

TEST(ReplayPlay, GoldenReplaysPlayAsRecordedThreeTimesAndStaySmall)
{
    int found = 0;
    for (const auto& entry : std::filesystem::directory_iterator(KERBLOOM_GOLDEN_REPLAYS)) {
        const std::string path = entry.path().string();
        SCOPED_TRACE(path);
        ++found;
        EXPECT_LT(entry.file_size(), kGoalBytes);
        const Replay replay = readReplay(path);
        const Played first = play(replay);
        EXPECT_EQ(first.difference, std::nullopt);
        EXPECT_EQ(first.end, replay.outcome);
        EXPECT_EQ(play(replay), first);
        EXPECT_EQ(play(replay), first);
    }
    EXPECT_EQ(found, 5);
}

// A shot moved to another key changes the course of the stage from then on:
// a snapshot soon after it lands names the frame and the first value that
// differs.
TEST(ReplayPlay, AChangedKeyIsFoundAtTheFirstSnapshotAfterIt)
{
    Replay replay = recordStage(ScriptedPlayer::Aim::Clear, ScriptedPlayer::steadyFrame, 9);
    auto shot = std::find_if(replay.keys.begin(), replay.keys.end(), [](const KeyPress& key) {
        return keyIndexOf(key.code) >= 0 && key.frame > Replay::kCheckpointFrames && !key.shift && !key.ctrl;
    });
    ASSERT_NE(shot, replay.keys.end());
    shot->code = shot->code == 'P' ? 'Q' : 'P';
    const std::optional<std::string> difference = play(replay).difference;
    ASSERT_TRUE(difference.has_value());
    EXPECT_EQ(difference->rfind("フレーム ", 0), 0u) << *difference;
    const uint32_t frame = static_cast<uint32_t>(std::stoul(difference->substr(std::string("フレーム ").size())));
    EXPECT_GE(frame, shot->frame);
    EXPECT_LT(frame, shot->frame + 2 * Replay::kCheckpointFrames) << *difference;
}

TEST(ReplayPlay, IsRefusedOnAnotherDataSetOrAMissingStage)
{
    const Replay recorded = recordStage(ScriptedPlayer::Aim::Lose, ScriptedPlayer::steadyFrame, 3);
    Replay otherData = recorded;
    otherData.dataSet = "package-0123";
    Replay missingStage = recorded;
    missingStage.start.stage = 999;
    for (const auto& [replay, expected] :
         {std::pair{otherData, "別のデータ"}, std::pair{missingStage, kBadReplayText}}) {
        HeadlessGame headless(builtStandardArchive());
        try {
            ReplayPlayer player(headless.game, replay);
            ADD_FAILURE() << "accepted";
        } catch (const tovi::Error& error) {
            EXPECT_NE(error.message().find(expected), std::string::npos) << error.message();
        }
    }
}

} // namespace
} // namespace kerbloom::test
