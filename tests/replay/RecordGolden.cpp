// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Records the golden replays anew: the scripted player clears stages 1 to 3 of
// the standard data in one game, clears stage 1 grazing the walkers in
// another, and loses stage 1 in a third.
//   kerbloom-record-golden STANDARD_ARCHIVE OUT_FOLDER
#include <iostream>
#include <string>

#include "game/replay/HeadlessGame.h"
#include "game/replay/ReplayFile.h"
#include "game/replay/ReplayPlayer.h"
#include "tests/replay/ScriptedPlayer.h"

using namespace kerbloom;
using test::ScriptedPlayer;

namespace {

bool record(ScriptedPlayer& player, ScriptedPlayer::Aim aim, const std::string& path)
{
    const std::optional<Replay> replay = player.playStage(aim);
    if (!replay) {
        std::cerr << path << ": the scripted player did not end the stage\n";
        return false;
    }
    writeReplay(path, *replay);
    std::cout << path << ": " << encodeReplay(*replay).size() << " bytes, " << describeOutcome(*replay) << "\n";
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: kerbloom-record-golden STANDARD_ARCHIVE OUT_FOLDER\n";
        return 2;
    }
    const std::string archive = argv[1];
    const std::string out = std::string(argv[2]) + "/";
    HeadlessGame clearing(archive);
    ScriptedPlayer clearer(clearing.game, 1, ScriptedPlayer::steadyFrame);
    for (const char* name : {"stage1-clear", "stage2-clear", "stage3-clear"}) {
        if (!record(clearer, ScriptedPlayer::Aim::Clear, out + name + ".kbreplay"))
            return 1;
    }
    HeadlessGame grazing(archive);
    ScriptedPlayer grazer(grazing.game, 3, ScriptedPlayer::steadyFrame);
    if (!record(grazer, ScriptedPlayer::Aim::Graze, out + "stage1-graze.kbreplay"))
        return 1;
    HeadlessGame losing(archive);
    ScriptedPlayer loser(losing.game, 2, ScriptedPlayer::steadyFrame);
    return record(loser, ScriptedPlayer::Aim::Lose, out + "stage1-lost.kbreplay") ? 0 : 1;
}
