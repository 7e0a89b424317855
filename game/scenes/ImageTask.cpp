// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/scenes/ImageTask.h"

#include "content/EntryLayout.h"
#include "game/scenes/Game.h"
#include "support/Error.h"

namespace kerbloom {

void ImageTask::onScene(SceneID scene)
{
    if (scene == Title)
        load(game_.baseIndex + content::kTitlePictureOffset);
    else if (scene == StageIntro)
        load(content::stageEntry(game_.baseIndex, game_.stageProgress.stageIndex, content::stagePicture));
}

void ImageTask::load(int64_t index)
{
    try {
        game_.loadPicture(static_cast<uint32_t>(index));
    } catch (const tovi::Error&) {
        // A damaged add-on picture entry drops the add-on as an undecodable
        // picture does, rather than closing the game.
        if (game_.addOnInUse())
            throw DataError;
        throw;
    }
}

void ImageTask::draw(tovi::shell::SpriteBatch& batch)
{
    if (game_.picture)
        batch.draw(*game_.picture, nullptr, nullptr, nullptr, tovi::shell::kWhite);
}

} // namespace kerbloom
