// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The pausable millisecond clock of the game loop. Pauses nest: every pause
// needs its resume, extra resumes do nothing, and paused time never reaches
// the game.
#include <cstdint>
#include <functional>

namespace tovi::shell {

class FrameClock {
public:
    using TimeSource = std::function<uint32_t()>;

    // The default time source is SDL's millisecond tick count.
    explicit FrameClock(TimeSource now = {});

    void pause();
    void resume();
    bool paused() const { return pauseCount_ != 0; }
    int pauseCount() const { return pauseCount_; }

    // Milliseconds since the previous call (or since the reset), not counting
    // paused time; for a running clock.
    uint32_t elapsed();
    // Forgets every pause and starts counting from now.
    void reset();

private:
    TimeSource now_;
    uint32_t base_ = 0;
    uint32_t pausedAt_ = 0;
    int pauseCount_ = 0;
};

} // namespace tovi::shell
