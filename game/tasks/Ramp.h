// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A value moving linearly from `from` to `to` over a duration, advanced by
// elapsed milliseconds. The float form interpolates in floating point; the int
// form takes the product first and truncates the division toward zero, which
// is what the alpha fades rely on.

namespace kerbloom {

template <typename T>
struct BasicRamp {
    T from{};
    T to{};
    T current{};
    int durationMs = -1; // a ramp never set counts as done and never moves
    int elapsedMs = 0;

    void set(T start, T end, int duration)
    {
        from = start;
        to = end;
        current = start;
        durationMs = duration;
        elapsedMs = 0;
    }

    void advance(int dt)
    {
        if (elapsedMs >= durationMs)
            return;
        elapsedMs += dt;
        if (elapsedMs >= durationMs)
            current = to;
        else
            current = from + (to - from) * static_cast<T>(elapsedMs) / static_cast<T>(durationMs);
    }

    bool done() const { return elapsedMs >= durationMs; }
};

using Ramp = BasicRamp<float>;
using IntRamp = BasicRamp<int>;

} // namespace kerbloom
