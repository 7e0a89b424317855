// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/tasks/TaskList.h"

namespace kerbloom {

// Every task has been told of the scene before this changes it, so an onScene handler still sees
// the previous scene in currentScene.
int currentScene = Task::Title;

void TaskList::enterScene(Task::SceneID scene)
{
    for (Task* task : tasks_)
        task->onScene(scene);
    currentScene = scene;
}

void TaskList::applySceneRequest()
{
    // An onScene handler may write nextScene again; the loop then delivers that scene as well, and
    // stops only once a delivery leaves nextScene equal to the scene just made current.
    while (nextScene != currentScene)
        enterScene(static_cast<Task::SceneID>(nextScene));
}

void TaskList::update(int elapsedMs)
{
    for (Task* task : tasks_)
        task->update(elapsedMs);
}

void TaskList::draw(tovi::shell::SpriteBatch& batch)
{
    for (Task* task : tasks_)
        task->draw(batch);
}

void TaskList::key(int virtualKey)
{
    for (Task* task : tasks_)
        task->onKey(virtualKey);
}

} // namespace kerbloom
