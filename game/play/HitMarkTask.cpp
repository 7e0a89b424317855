// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/play/HitMarkTask.h"

#include <algorithm>

#include "game/draw/SpriteDrawing.h"
#include "game/play/KeyLayout.h"
#include "game/scenes/Game.h"

namespace kerbloom {

void HitMarkTask::update(int elapsedMs)
{
    // Outside Play the marks neither fade nor draw, and onScene empties the list on any scene
    // change.
    if (currentScene != Play)
        return;
    for (HitMark& mark : marks)
        mark.fade.advance(elapsedMs);
    // Marks whose fade has finished are dropped right after advancing, so the list holds only
    // marks that are still fading.
    std::erase_if(marks, [](const HitMark& mark) { return mark.fade.done(); });
}

void HitMarkTask::draw(tovi::shell::SpriteBatch& batch)
{
    if (currentScene != Play)
        return;
    for (const HitMark& mark : marks)
        drawSpriteAlpha(batch, *mark.record, mark.fade.current, mark.x, mark.y);
}

void HitMarkTask::onScene(SceneID /*scene*/)
{
    marks.clear();
}

void HitMarkTask::addShotMark(int key)
{
    addMark(shotMark, key, 100);
}

void HitMarkTask::addRestoreMark(int key)
{
    addMark(restoreMark, key, 500);
}

void HitMarkTask::addMark(int record, int key, int fadeMs)
{
    HitMark mark;
    // The mark keeps a pointer into the game's sprite table, so that table must outlive the marks.
    mark.record = &game_.sprites[record];
    // Each mark starts opaque and fades to 0 over fadeMs milliseconds.
    mark.fade.set(255, 0, fadeMs);
    mark.x = static_cast<float>(keyX[key]);
    mark.y = static_cast<float>(keyY[key]);
    marks.push_back(mark);
}

} // namespace kerbloom
