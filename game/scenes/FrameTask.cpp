// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/scenes/FrameTask.h"

#include "game/draw/SpriteDrawing.h"
#include "game/scenes/Game.h"

namespace kerbloom {
namespace {

// The message window's centre.
constexpr float kFrameX = 320;
constexpr float kFrameY = 368;

} // namespace

void FrameTask::onScene(SceneID scene)
{
    // Visible from StageIntro through the failure message, PictureMessage included; every other
    // scene hides the frame, PictureView among them.
    switch (scene) {
    case StageIntro:
    case Ready:
    case Play:
    case Cleared:
    case ClearMessage:
    case PictureMessage:
    case Failed:
    case FailedMessage:
        visible = true;
        break;
    default:
        visible = false;
    }
}

void FrameTask::draw(tovi::shell::SpriteBatch& batch)
{
    // Only the flag from onScene decides drawing, so the frame needs no update of its own.
    if (visible)
        drawSprite(batch, game_.sprites[messageFrame], kFrameX, kFrameY);
}

} // namespace kerbloom
