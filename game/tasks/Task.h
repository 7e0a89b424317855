// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The base of the game's ten tasks. Tasks move the game on only by asking for
// a scene (Game::nextScene); the Game delivers it to every task in list order.

namespace tovi::shell {
class SpriteBatch;
}

namespace kerbloom {

class Task {
public:
    // Also thrown (as DataError) to abandon a scene whose add-on data is unusable.
    enum SceneID {
        Title = 0,
        StageEnter = 1,
        StageIntro = 2,
        Ready = 3,
        Play = 4,
        Cleared = 5,
        ClearMessage = 6,
        DoorsOpen = 7,
        PictureView = 8,
        PictureMessage = 9,
        Failed = 10,
        FailedMessage = 11,
        StaffRoll = 12,
        StaffList = 13,
        DataError = 14,
    };

    Task() = default;
    virtual ~Task() = default;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;

    virtual void update(int /*elapsedMs*/) {}
    virtual void draw(tovi::shell::SpriteBatch& /*batch*/) {}
    virtual void onScene(SceneID /*scene*/) {}
    virtual void onKey(int /*key*/) {}
};

// The scene every task was last told about; the Game sets it after delivery.
extern int currentScene;

inline constexpr int kSpaceKey = 32;

} // namespace kerbloom
