// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/scenes/TextTask.h"

#include "content/EntryLayout.h"
#include "content/MessageWindow.h"
#include "content/ReadPage.h"
#include "game/draw/ShadowText.h"
#include "game/draw/SpriteDrawing.h"
#include "game/scenes/Game.h"
#include "support/Error.h"

namespace kerbloom {
namespace {

using namespace content;

// Where the advance cursor blinks.
constexpr float kCursorX = 616;
constexpr float kCursorY = 456;

constexpr int kEmptyText = -1;
constexpr int kNoMusic = -1;
// A lone zero byte: the empty text leaves the task active, but its cursor is already at the end,
// so the first Space moves on.
const unsigned char kEmpty[1] = {0};

} // namespace

void TextTask::onScene(SceneID scene)
{
    switch (scene) {
    case StageIntro:
        // The fields are, in order: the text, the scene after it, the music to stop on leaving,
        // and the music to start now.
        return show({startMessage, Ready, stageStartMusic, stageStartMusic});
    case ClearMessage:
        return show({clearMessage, DoorsOpen, clearMusic, clearMusic});
    case PictureView:
        // The picture music starts on the empty page and keeps playing through PictureMessage,
        // which stops it on leaving and starts nothing.
        return show({kEmptyText, PictureMessage, kNoMusic, pictureMusic});
    case PictureMessage:
        return show({pictureMessage, StageEnter, pictureMusic, kNoMusic});
    case FailedMessage:
        return show({kEmptyText, Title, failureMusic, failureMusic});
    case StaffList:
        return show({kEmptyText, Title, kNoMusic, kNoMusic});
    default:
        // A null cursor makes the task inactive, so it neither draws nor takes keys.
        cursor_ = nullptr;
    }
}

void TextTask::show(const Script& script)
{
    cursor_ = fetch(script.text);
    // The first page is read from cursor_; onKey reads later pages from the same cursor until it
    // points at the zero byte.
    page_ = readPage(cursor_);
    nextScene_ = script.nextScene;
    musicToStop_ = script.musicToStop;
    if (script.musicStarted != kNoMusic)
        game_.sound().playMusic(script.musicStarted);
}

const unsigned char* TextTask::fetch(int text)
{
    if (text == kEmptyText)
        return kEmpty;
    // The entry comes from the current stage's layout, so stageIndex must already be set for the
    // scene.
    const int64_t index = stageEntry(game_.baseIndex, game_.stageProgress.stageIndex, static_cast<StageEntry>(text));
    try {
        // The pointer is into Game's text buffer, which the next readText replaces.
        return game_.readText(static_cast<uint32_t>(index));
    } catch (const tovi::Error&) {
        // A broken add-on text drops the add-on, as a broken add-on picture does.
        if (game_.addOnInUse())
            throw DataError;
        throw;
    }
}

void TextTask::update(int elapsedMs)
{
    if (!active())
        return;
    blinkTime_ += elapsedMs;
    // At most one toggle per update; the remainder is kept, so 520 ms against the 500 ms period
    // toggles once and leaves 20.
    if (blinkTime_ >= blinkPeriod_) {
        blinkTime_ -= blinkPeriod_;
        phase_ = 1 - phase_;
    }
}

void TextTask::draw(tovi::shell::SpriteBatch& batch)
{
    if (!active())
        return;
    if (!page_.empty() && game_.font != nullptr)
        drawShadowText(batch, *game_.font, kMessageTextX, kMessageTextY, page_);
    // phase_ picks frame 0 or 1 of the cursor, so it blinks every 500 ms.
    drawSpriteFrame(batch, game_.sprites[advanceCursor], phase_, 0, kCursorX, kCursorY, tovi::shell::kWhite);
}

void TextTask::onKey(int key)
{
    if (!active() || key != kSpaceKey)
        return;
    game_.sound().playEffect(pageSound);
    // Pages remain: show the next one. Otherwise, request the scripted scene and stop its music.
    if (*cursor_ != 0) {
        page_ = readPage(cursor_);
        return;
    }
    game_.taskList.nextScene = nextScene_;
    if (musicToStop_ != kNoMusic)
        game_.sound().stopSound(musicToStop_);
}

} // namespace kerbloom
