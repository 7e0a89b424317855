// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/replay/ReplayVerification.h"

#include <ostream>

#include "game/addon/AddOnData.h"
#include "game/addon/AddOnList.h"
#include "game/replay/HeadlessGame.h"
#include "game/replay/ReplayFile.h"
#include "game/replay/ReplayPlayer.h"
#include "game/scenes/Game.h"
#include "support/Error.h"

namespace kerbloom {
namespace {

// Returned both when the stage played differently and when the replay could not be read or played.
constexpr int kDiffers = 1;

void useDataSetOf(Game& game, const Replay& replay, const std::string& programDir)
{
    // The headless game is built on the standard archive, so nothing more is loaded.
    if (replay.dataSet == Progress::kStandardKey)
        return;
    const std::vector<std::string> folders = AddOnList::folders(programDir);
    const AddOnList packages(folders);
    for (const AddOnPackage& package : packages.packages()) {
        // A package is matched by the key computed from its path, and the first match is loaded.
        if (Progress::packageKey(package.path) == replay.dataSet) {
            AddOnData(game, folders).loadAddOn(package.path);
            return;
        }
    }
    throw tovi::Error("このリプレイのデータが見つかりません（" + replay.dataSet + "）。");
}

} // namespace

int verifyReplayFile(const std::string& path, const std::string& programDir, std::ostream& out, std::ostream& err)
{
    try {
        const Replay replay = readReplay(path);
        // The file is read before the game is built, and its data set is loaded before
        // ReplayPlayer, whose constructor compares dataSetKey.
        HeadlessGame headless(findStandardArchive(programDir));
        useDataSetOf(headless.game, replay, programDir);
        ReplayPlayer player(headless.game, replay);
        if (const std::optional<std::string> difference = player.verify()) {
            err << "kerbloom: " << path << ": 最初の違い: " << *difference << std::endl;
            return kDiffers;
        }
        out << path << ": 一致: " << describeOutcome(replay) << std::endl;
        return 0;
    } catch (const tovi::Error& error) {
        err << "kerbloom: " << error.message() << std::endl;
        return kDiffers;
    }
}

} // namespace kerbloom
