// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/FrameClock.h"

#include <SDL.h>

namespace tovi::shell {

namespace {
uint32_t sdlTicks()
{
    return static_cast<uint32_t>(SDL_GetTicks64());
}
} // namespace

FrameClock::FrameClock(TimeSource now) : now_(now ? std::move(now) : TimeSource(sdlTicks))
{
    base_ = now_();
}

void FrameClock::pause()
{
    // Only the outermost pause records the time run since base_.
    if (pauseCount_++ == 0)
        pausedAt_ = now_() - base_;
}

void FrameClock::resume()
{
    if (--pauseCount_ <= 0) {
        // Shifting base_ by the paused span leaves that span out: base 1000, pause at 1300 and
        // resume at 5000 give base 4700, so elapsed() at 5100 is 400.
        base_ = now_() - pausedAt_;
        pausedAt_ = 0;
        pauseCount_ = 0;
    }
}

uint32_t FrameClock::elapsed()
{
    const uint32_t t = now_();
    // Unsigned subtraction survives the 32-bit tick count wrapping.
    const uint32_t e = t - base_;
    base_ = t;
    return e;
}

void FrameClock::reset()
{
    pausedAt_ = 0;
    base_ = now_();
    pauseCount_ = 0;
}

} // namespace tovi::shell
