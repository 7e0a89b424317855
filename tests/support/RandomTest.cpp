// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "support/Random.h"

using namespace tovi;

namespace {

// A stand-in for rand(): a fixed linear congruential sequence of 15-bit values.
std::function<int()> fakeRand(uint32_t seed)
{
    return [state = seed]() mutable {
        state = state * 1103515245u + 12345u;
        return static_cast<int>((state >> 16) & 0x7FFF);
    };
}

// The reference: the state built as the seeding describes (init_genrand from
// the byte-reversed time, then init_by_array's two loops over the key, without
// forcing state[0]), handed to the standard library's MT19937.
std::mt19937 referenceFor(uint32_t time, std::function<int()> rand)
{
    uint32_t key[624];
    for (uint32_t& w : key) {
        uint32_t b[4];
        for (uint32_t& x : b)
            x = (static_cast<uint32_t>(rand()) >> 1) & 0xFF;
        w = b[0] << 24 | b[1] << 16 | b[2] << 8 | b[3];
    }
    uint32_t mt[624];
    mt[0] = __builtin_bswap32(time);
    for (uint32_t i = 1; i < 624; ++i)
        mt[i] = 1812433253u * (mt[i - 1] ^ (mt[i - 1] >> 30)) + i;
    uint32_t i = 1, j = 0;
    for (int k = 624; k; --k) {
        mt[i] = (mt[i] ^ ((mt[i - 1] ^ (mt[i - 1] >> 30)) * 1664525u)) + key[j] + j;
        if (++i >= 624) {
            mt[0] = mt[623];
            i = 1;
        }
        if (++j >= 624)
            j = 0;
    }
    for (int k = 623; k; --k) {
        mt[i] = (mt[i] ^ ((mt[i - 1] ^ (mt[i - 1] >> 30)) * 1566083941u)) - i;
        if (++i >= 624) {
            mt[0] = mt[623];
            i = 1;
        }
    }
    std::stringstream text;
    for (uint32_t w : mt)
        text << w << ' ';
    text << 624; // position: the first draw regenerates
    std::mt19937 reference;
    text >> reference;
    return reference;
}

} // namespace

TEST(Random, OutputsMatchTheReferenceGenerator)
{
    for (uint32_t time : {0u, 1765000000u, 0xFFFFFFFFu}) {
        Random random(time, fakeRand(time + 7));
        std::mt19937 reference = referenceFor(time, fakeRand(time + 7));
        for (int n = 0; n < 2000; ++n)
            ASSERT_EQ(random.next(), reference()) << "time " << time << " output " << n;
    }
}

TEST(Random, OutputsSixHundredTwentyFourAndFiveComeFromDifferentRegenerations)
{
    Random a(42, fakeRand(1));
    std::mt19937 reference = referenceFor(42, fakeRand(1));
    for (int n = 0; n < 623; ++n) {
        a.next();
        reference();
    }
    EXPECT_EQ(a.next(), reference()); // 624th: last word of the first batch
    EXPECT_EQ(a.next(), reference()); // 625th: first word of the second
}

TEST(Random, TickCountReachesSrandWithItsBytesExchanged)
{
    EXPECT_EQ(Random::srandSeedOf(0x00ABCDEFu), 0xEFCDu);
    EXPECT_EQ(Random::srandSeedOf(0x12u), 0x1200u);
}

TEST(Random, BelowAndRange)
{
    Random random(7, fakeRand(3));
    bool sawLow = false, sawHigh = false;
    for (int n = 0; n < 20000; ++n) {
        EXPECT_EQ(random.below(1), 0u);
        const uint32_t v = random.range(98, 574);
        ASSERT_GE(v, 98u);
        ASSERT_LE(v, 573u);
        sawLow |= v == 98;
        sawHigh |= v == 573;
    }
    EXPECT_TRUE(sawLow);
    EXPECT_TRUE(sawHigh);
}

// At every point of a regeneration's batch, including right after seeding and
// on its last word, a restored state draws what the original draws next.
TEST(Random, RestoredStateContinuesTheSameSequence)
{
    for (int drawn : {0, 1, 300, 622, 623, 624, 1000}) {
        Random original(11, fakeRand(5));
        for (int n = 0; n < drawn; ++n)
            original.next();
        Random copy(99, fakeRand(2));
        copy.restore(original.state());
        EXPECT_EQ(copy.state(), original.state());
        for (int n = 0; n < 1300; ++n)
            ASSERT_EQ(copy.next(), original.next()) << "after " << drawn << ", output " << n;
    }
}
