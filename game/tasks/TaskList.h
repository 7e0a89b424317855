// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The ordered list of task pointers and scene delivery. The list owns nothing:
// the tasks are members of the Game.
#include <vector>

#include "game/tasks/Task.h"

namespace kerbloom {

class TaskList {
public:
    void add(Task& task) { tasks_.push_back(&task); }
    void clear() { tasks_.clear(); }
    std::size_t size() const { return tasks_.size(); }

    // Tells every task, then makes the scene current.
    void enterScene(Task::SceneID scene);
    // Delivers nextScene (and any scene asked for while delivering it) unless
    // it is already current.
    void applySceneRequest();

    void update(int elapsedMs);
    void draw(tovi::shell::SpriteBatch& batch);
    void key(int virtualKey);

    // The scene some task has asked for; the last write before an update wins.
    int nextScene = Task::Title;

private:
    std::vector<Task*> tasks_;
};

} // namespace kerbloom
