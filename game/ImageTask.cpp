#include "game/ImageTask.h"

#include "game/Game.h"
#include "support/Error.h"

namespace kerbloom {

void ImageTask::onScene(SceneID scene)
{
    if (scene == Title)
        load(game_.baseIndex);
    else if (scene == StageIntro)
        load(game_.baseIndex + 2 + 4 * game_.dataTask.stageIndex);
}

void ImageTask::load(int index)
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

void ImageTask::draw(tovi::dx::SpriteBatch& batch)
{
    if (game_.picture)
        batch.draw(*game_.picture, nullptr, nullptr, nullptr, tovi::dx::kWhite);
}

} // namespace kerbloom
