// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/scenes/DoorTask.h"

#include <algorithm>

#include "content/Screen.h"
#include "content/SoundSlot.h"
#include "game/draw/SpriteDrawing.h"
#include "game/scenes/Game.h"

namespace kerbloom {
namespace {

constexpr float kClosedX = 126;
constexpr float kOpenX = -196;
constexpr float kPanelWidth = 196;
// The grid texture is drawn scaled by the cell size, so one texel becomes one cell on screen.
constexpr float kGridScale = CoverGrid::kCellSize;

// The doors slide only in these two scenes; targetScene follows when the ramp ends.
bool doorsMove(int scene)
{
    return scene == Task::StageEnter || scene == Task::DoorsOpen;
}

// The scenes in which the doors stand shut and the key hints show.
bool doorsClosed(int scene)
{
    switch (scene) {
    case Task::StageIntro:
    case Task::Ready:
    case Task::Play:
    case Task::Cleared:
    case Task::ClearMessage:
    case Task::Failed:
    case Task::FailedMessage:
        return true;
    default:
        return false;
    }
}

} // namespace

DoorTask::DoorTask(Game& game) : gridTransform(tovi::shell::scaling(kGridScale, kGridScale, 1)), game_(game) {}

void DoorTask::onScene(SceneID scene)
{
    game_.keyHints.onScene(scene);
    if (scene == StageEnter) {
        if (game_.stageProgress.finished == 0)
            game_.sound().playEffect(content::doorsCloseSound);
        // Closing runs from open to closed in 1500 ms and leads to StageIntro; opening takes 3000
        // ms and leads to PictureView.
        movement.set(kOpenX, kClosedX, 1500);
        targetScene = StageIntro;
    } else if (scene == DoorsOpen) {
        game_.sound().playEffect(content::doorsOpenSound);
        movement.set(kClosedX, kOpenX, 3000);
        targetScene = PictureView;
    }
}

void DoorTask::update(int elapsedMs)
{
    game_.keyHints.update(elapsedMs);
    // In other scenes the ramp is not advanced and keeps its last value.
    if (!doorsMove(currentScene))
        return;
    movement.advance(elapsedMs);
    if (movement.done())
        game_.taskList.nextScene = targetScene;
}

void DoorTask::draw(tovi::shell::SpriteBatch& batch)
{
    if (doorsMove(currentScene))
        drawMoving(batch, movement.current);
    else if (doorsClosed(currentScene))
        drawClosed(batch);
    if (doorsClosed(currentScene))
        game_.keyHints.draw(batch);
}

void DoorTask::drawClosed(tovi::shell::SpriteBatch& batch)
{
    // Closed, all columns of the grid are drawn once at x 0, then panels every 196 pixels from x
    // -70 onwards.
    gridSource.left = 0;
    gridSource.right = CoverGrid::kColumns;
    drawGrid(batch, 0);
    for (float x = -70; x < content::kScreenWidth; x += kPanelWidth)
        drawSprite(batch, game_.sprites[doorPanel], x, 0);
}

void DoorTask::drawMoving(tovi::shell::SpriteBatch& batch, float x)
{
    // The inner doors follow x and its mirror 448 - x; the outer doors stay at -70 and 518 until
    // an inner door passes them, then move with it. With x = -100, the left outer panel is at -100
    // and its grid at -30.
    const float leftOuter = std::min(x, -70.0f);
    const float rightOuter = std::max(448 - x, 518.0f);
    const Leaf leaves[] = {
        {leftOuter, leftOuter + 70, 0, 9},
        {rightOuter, rightOuter, 37, 46},
        {x, x, 9, 23},
        {448 - x, 448 - x, 23, 37},
    };
    for (const Leaf& leaf : leaves)
        drawLeaf(batch, leaf);
}

void DoorTask::drawLeaf(tovi::shell::SpriteBatch& batch, const Leaf& leaf)
{
    // Each leaf shows only its own columns of the grid, so the four leaves together show columns 0
    // to 46.
    gridSource.left = leaf.firstColumn;
    gridSource.right = leaf.lastColumn;
    drawGrid(batch, leaf.gridX);
    drawSprite(batch, game_.sprites[doorPanel], leaf.panelX, 0);
}

void DoorTask::drawGrid(tovi::shell::SpriteBatch& batch, float x)
{
    // Only the x offset of the scaling matrix changes; the sprite transform is restored after the
    // grid so that later sprites draw unscaled.
    gridTransform.m[3][0] = x;
    batch.setTransform(gridTransform);
    batch.draw(game_.coverGrid.texture(), &gridSource, nullptr, nullptr, tovi::shell::kWhite);
    resetSpriteTransform(batch);
}

} // namespace kerbloom
