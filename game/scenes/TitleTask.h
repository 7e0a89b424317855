// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The topmost layer: the animated title, the ready, clear and failure signs
// and the staff roll, as a small state machine.
#include <string>

#include "game/tasks/Ramp.h"
#include "game/tasks/Task.h"

namespace kerbloom {

class Game;

class TitleTask : public Task {
public:
    static constexpr int kStaffRows = 8;

    // What the title layer shows: the title's animation, the signs of a
    // stage, the staff roll. Each state's timing is set in enterState.
    enum State {
        Hidden = 0,
        LogoSpinning = 1,     // the logo grows while it turns three times
        LogoResting = 2,      // a short pause
        SubtitleSwinging = 3, // the subtitle swings in from the left
        WaitingForStart = 4,  // the start prompt blinks until Space
        TitleFading = 5,      // the logo fades out, then the stage begins
        ReadyBlinking = 6,    // the ready sign blinks four times
        ReadyFading = 7,      // the ready sign fades out, then play begins
        ClearShown = 8,       // the clear sign, then the clear message
        FailureFalling = 9,   // the failure sign drops into place
        FailureShown = 10,    // the failure sign stands during its message
        StaffRolling = 11,    // the staff rows slide in one by one
        StaffShown = 12,      // every row stands until Space
    };

    explicit TitleTask(Game& game) : game_(game) {}

    void update(int elapsedMs) override;
    void draw(tovi::shell::SpriteBatch& batch) override;
    void onScene(SceneID scene) override;
    void onKey(int key) override;
    // What Space does: leaves the waiting title screen for the first stage.
    void start();

    State state() const { return state_; }
    bool blink() const { return blink_; }
    int counter() const { return counter_; }
    const Ramp& move() const { return move_; }
    const IntRamp& fade() const { return fade_; }
    // Row 7's credit: the data set's own text (CP932).
    const std::string& dataCredit() const { return dataCredit_; }

    // A line under the clear sign (UTF-8), set by whoever keeps the records
    // when the stage is cleared; each stage starts without one.
    std::string clearNote;

private:
    void enterState(State state);
    // Adds dt to the blink time; true (once) when a period is complete.
    bool blinkPeriodPassed(int elapsedMs);
    void advanceMove(int elapsedMs);
    void advanceStaffRoll(int elapsedMs);
    void drawStaff(tovi::shell::SpriteBatch& batch, int rows, int slide);
    void drawClearNote(tovi::shell::SpriteBatch& batch);
    void drawText(tovi::shell::SpriteBatch& batch, int x, int y, const std::string& cp932);

    Game& game_;
    State state_ = Hidden;
    bool blink_ = false;
    int counter_ = 0;
    int sceneAfterFade_ = Title;
    Ramp move_;
    IntRamp fade_;
    int blinkPeriod_ = 1000;
    int blinkTime_ = 0;
    std::string dataCredit_;
};

} // namespace kerbloom
