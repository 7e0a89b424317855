// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The program-wide MT19937 generator, seeded once from rand(), the millisecond
// tick count and the calendar time.
#include <array>
#include <cstdint>
#include <functional>

namespace tovi {

class Random {
public:
    // Seeds from the system's clocks and the C library's rand().
    Random();
    // Seeds from a calendar time and a stand-in for the C library's rand()
    // (tests and tools that must replay a sequence).
    Random(uint32_t time, const std::function<int()>& rand);

    // The one generator of the program.
    static Random& global();

    // Replaces the state as the constructor would.
    void seed(uint32_t time, const std::function<int()>& rand);

    // The value given to srand(): the low 16 bits of the tick count with their
    // two bytes exchanged.
    static unsigned srandSeedOf(uint32_t ticks) { return ((ticks & 0xFFu) << 8) | ((ticks >> 8) & 0xFFu); }

    // Everything the next outputs depend on: a replay keeps it to draw the
    // same numbers again.
    struct State {
        std::array<uint32_t, 624> words{};
        int32_t left = 0; // 0 to 623
        bool operator==(const State&) const = default;
    };
    State state() const { return {state_, left_}; }
    void restore(const State& state);

    uint32_t next();
    uint32_t below(uint32_t n) { return next() % n; }
    uint32_t range(uint32_t lo, uint32_t hi) { return lo + next() % (hi - lo); }

private:
    void regenerate();

    std::array<uint32_t, 624> state_{};
    int32_t left_ = 0;
    const uint32_t* next_ = nullptr;
};

} // namespace tovi
