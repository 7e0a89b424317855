// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/Random.h"

#include <cstdlib>
#include <ctime>

namespace tovi {
namespace {

// kN and kM are MT19937's state length and the offset of the word each twist mixes in; kN matches
// the 624-word arrays of Random.h.
constexpr int kN = 624;
constexpr int kM = 397;
constexpr uint32_t kMatrixA = 0x9908B0DFu;
constexpr uint32_t kUpperMask = 0x80000000u;
constexpr uint32_t kLowerMask = 0x7FFFFFFFu;

// Milliseconds of the monotonic clock, cut to 32 bits, so the value wraps; only its low 16 bits
// reach srand, through srandSeedOf.
uint32_t millisecondTicks()
{
    struct timespec ts {};
    ::clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<uint32_t>(ts.tv_sec * 1000 + ts.tv_nsec / 1000000);
}

// Swaps the byte order, so 0x11223344 becomes 0x44332211: the fast-changing low bits of the
// calendar time land in the top byte of the first state word.
uint32_t reverseBytes(uint32_t v)
{
    return (v >> 24) | ((v >> 8) & 0xFF00u) | ((v << 8) & 0xFF0000u) | (v << 24);
}

uint32_t temper(uint32_t y)
{
    y ^= y >> 11;
    y ^= (y << 7) & 0x9D2C5680u;
    y ^= (y << 15) & 0xEFC60000u;
    y ^= y >> 18;
    return y;
}

} // namespace

// srand has to run before seed, because seed draws its 2,496 key bytes (624 words × 4) from
// rand().
Random::Random()
{
    std::srand(srandSeedOf(millisecondTicks()));
    seed(static_cast<uint32_t>(std::time(nullptr)), [] { return std::rand(); });
}

Random::Random(uint32_t time, const std::function<int()>& rand)
{
    seed(time, rand);
}

Random& Random::global()
{
    static Random instance;
    return instance;
}

void Random::seed(uint32_t time, const std::function<int()>& rand)
{
    std::array<uint32_t, kN> key{};
    for (uint32_t& word : key) {
        word = 0;
        // Each key word packs four rand() results and keeps bits 1 to 8 of each, since the shift
        // drops bit 0.
        for (int i = 0; i < 4; ++i)
            word = (word << 8) | ((static_cast<uint32_t>(rand()) >> 1) & 0xFF);
    }

    // MT19937's linear initialisation first fills the state from the byte-reversed time. The two
    // loops below then mix the key in, as MT19937's array seeding does with a key of kN words.
    state_[0] = reverseBytes(time);
    for (uint32_t i = 1; i < kN; ++i)
        state_[i] = 1812433253u * (state_[i - 1] ^ (state_[i - 1] >> 30)) + i;

    int i = 1;
    int j = 0;
    for (int k = kN; k > 0; --k) {
        state_[i] = (state_[i] ^ ((state_[i - 1] ^ (state_[i - 1] >> 30)) * 1664525u)) + key[j] + j;
        ++i;
        ++j;
        // i runs over 1 to kN-1; when it wraps, word 0 takes the last word so that the next step
        // chains from it.
        if (i >= kN) {
            state_[0] = state_[kN - 1];
            i = 1;
        }
        if (j >= kN)
            j = 0;
    }
    // The second pass runs kN - 1 times without the key and carries on from where the first pass
    // left i.
    for (int k = kN - 1; k > 0; --k) {
        state_[i] = (state_[i] ^ ((state_[i - 1] ^ (state_[i - 1] >> 30)) * 1566083941u)) - i;
        ++i;
        if (i >= kN) {
            state_[0] = state_[kN - 1];
            i = 1;
        }
    }
    // With left_ at 0, the first next() regenerates before any output.
    left_ = 0;
    next_ = state_.data();
}

void Random::regenerate()
{
    auto twist = [](uint32_t upper, uint32_t lower, uint32_t far) {
        const uint32_t y = (upper & kUpperMask) | (lower & kLowerMask);
        return far ^ (y >> 1) ^ ((y & 1u) ? kMatrixA : 0u);
    };
    // The twist is split in three so that state_[k + kM] never leaves the array. The first 227
    // words mix with words not yet rewritten. The next 396 wrap to index k - 227, which is already
    // rewritten. The last word pairs with the new state_[0].
    int k = 0;
    for (; k < kN - kM; ++k)
        state_[k] = twist(state_[k], state_[k + 1], state_[k + kM]);
    for (; k < kN - 1; ++k)
        state_[k] = twist(state_[k], state_[k + 1], state_[k + kM - kN]);
    state_[kN - 1] = twist(state_[kN - 1], state_[0], state_[kM - 1]);
}

void Random::restore(const State& state)
{
    // For example, left 623, as after the first output of a regeneration, puts next_ at index 1.
    // With left 0 the pointer stays at 0 and is never read, because next() regenerates first.
    state_ = state.words;
    left_ = state.left;
    // Each output after a regeneration uses up one of `left`.
    next_ = state_.data() + (left_ > 0 ? kN - left_ : 0);
}

uint32_t Random::next()
{
    // Each regeneration yields 624 outputs: the first output sets left_ to 623, and each later
    // call counts it down to 0.
    if (left_ <= 0) {
        regenerate();
        left_ = kN - 1;
        next_ = state_.data();
    } else {
        --left_;
    }
    return temper(*next_++);
}

} // namespace tovi
