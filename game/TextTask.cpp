/*
 * Runs a paged text scene. onScene picks a script for the scene, and show fetches that script's
 * text, reads its first page, keeps the next scene and the music to stop, and may start music.
 * update flips the blink phase of the advance sprite, and draw shows the page and that sprite.
 * onKey on Space reads the next page from cursor_; once cursor_ points at a zero byte, it hands
 * nextScene_ to the task list instead. Every method but onScene, show and fetch returns at once
 * unless active().
 */
#include "game/TextTask.h"

#include "game/Game.h"
#include "game/ReadPage.h"
#include "game/ShadowText.h"
#include "game/SpriteDrawing.h"
#include "support/Error.h"

namespace kerbloom {
namespace {

// An entryOffset that fetch answers with kEmpty instead of reading an entry.
constexpr int kEmptyText = -1;
// Means no music to start or to stop.
constexpr int kNoMusic = -1;
// A single zero byte, so a cursor on it has no text left at once.
const unsigned char kEmpty[1] = {0};

} // namespace

void TextTask::onScene(SceneID scene)
{
    switch (scene) {
    case StageIntro:
        return show({3, Ready, 12, 12});
    case ClearMessage:
        return show({4, DoorsOpen, 14, 14});
    case PictureView:
        return show({kEmptyText, PictureMessage, kNoMusic, 15});
    case PictureMessage:
        return show({5, StageEnter, 15, kNoMusic});
    case FailedMessage:
        return show({kEmptyText, Title, 16, 16});
    case StaffList:
        return show({kEmptyText, Title, kNoMusic, kNoMusic});
    default:
        // Scenes without a script leave cursor_ null.
        cursor_ = nullptr;
    }
}

void TextTask::show(const Script& script)
{
    // The cursor is fetched first because readPage reads from it.
    cursor_ = fetch(script.entryOffset);
    page_ = readPage(cursor_);
    nextScene_ = script.nextScene;
    musicToStop_ = script.musicToStop;
    if (script.musicStarted != kNoMusic)
        game_.sound().playMusic(script.musicStarted);
}

const unsigned char* TextTask::fetch(int entryOffset)
{
    if (entryOffset == kEmptyText)
        return kEmpty;
    // The entry sits four entries further on for each stage: with entryOffset 3 and stageIndex 2
    // it is baseIndex + 11.
    const int index = game_.baseIndex + entryOffset + 4 * game_.dataTask.stageIndex;
    try {
        return game_.readText(static_cast<uint32_t>(index));
    } catch (const tovi::Error&) {
        // A broken add-on text drops the add-on, as a broken add-on picture does.
        if (game_.addOnInUse())
            throw DataError;
        // Outside an add-on the read error goes on unchanged.
        throw;
    }
}

void TextTask::update(int elapsedMs)
{
    if (!active())
        return;
    blinkTime_ += elapsedMs;
    // Subtracting the period keeps the time left over, so the blink keeps its pace when frames run
    // long. The phase flips at most once per call.
    if (blinkTime_ >= blinkPeriod_) {
        blinkTime_ -= blinkPeriod_;
        phase_ = 1 - phase_;
    }
}

void TextTask::draw(tovi::dx::SpriteBatch& batch)
{
    if (!active())
        return;
    // The page is skipped when it is empty or no font is loaded, but the sprite is still drawn.
    if (!page_.empty() && game_.font != nullptr)
        drawShadowText(batch, *game_.font, 42, 302, page_);
    // phase_ (0 or 1) picks the sprite's frame, which makes it blink.
    drawSpriteFrame(batch, game_.sprites[advanceCursor], phase_, 0, 616, 456, tovi::dx::kWhite);
}

void TextTask::onKey(int key)
{
    if (!active() || key != kSpaceKey)
        return;
    game_.sound().playEffect(4);
    // A non-zero byte at the cursor means text remains, so the next page is shown and the scene
    // stays.
    if (*cursor_ != 0) {
        page_ = readPage(cursor_);
        return;
    }
    // Only after the last page does the scene change, together with stopping the script's music.
    game_.taskList.nextScene = nextScene_;
    if (musicToStop_ != kNoMusic)
        game_.sound().stopSound(musicToStop_);
}

} // namespace kerbloom
