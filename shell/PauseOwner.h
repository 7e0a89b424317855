// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The one place that decides whether game time stands still. Each reason is
// set and cleared by whoever sees it (the window going inactive, a menu, the
// full-screen menu bar, a dialog, the player's own pause, a screen switch);
// the game is paused while any reason holds. The clock pauses and resumes
// with it, and the listener (the pause sign, the music) hears each change
// once.
#include <functional>

#include "shell/FrameClock.h"

namespace tovi::shell {

class PauseOwner {
public:
    enum class Reason : unsigned {
        Inactive = 1,  // the window lost the focus or is minimised
        Menu = 2,      // a menu of the bar is open
        MenuBar = 4,   // the full-screen menu bar is shown
        Dialog = 8,    // a dialog or message box is up
        Player = 16,   // the player paused play
        Switching = 32 // the screen mode changes or the device comes back
    };
    using Listener = std::function<void(bool paused)>;

    explicit PauseOwner(FrameClock& clock) : clock_(clock) {}

    void set(Reason reason, bool holds);
    bool holds(Reason reason) const { return (reasons_ & bit(reason)) != 0; }
    bool paused() const { return reasons_ != 0; }
    void setListener(Listener listener) { listener_ = std::move(listener); }

private:
    static unsigned bit(Reason reason) { return static_cast<unsigned>(reason); }

    FrameClock& clock_;
    unsigned reasons_ = 0;
    Listener listener_;
};

} // namespace tovi::shell
