// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The sound set on SDL2_mixer with the dummy audio driver (set by the test
// environment), which plays in real time without a device.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "shell/SoundSet.h"
#include "support/Error.h"
#include "tests/shell/ShellFixtures.h"

using namespace tovi::shell;
using shelltest::Entry;

namespace {

// Returns "" when `startUp` succeeds, otherwise the `Exception`'s message.
std::string startUpMessage(SoundSet& sound)
{
    try {
        sound.startUp();
    } catch (const Exception& e) {
        return e.message();
    }
    return "";
}

class SoundSetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The driver is set before every `startUp`, because other tests change this process-wide
        // variable.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        sound.startUp();
        // Arguments are the archive, the entry index and the slot: entry 1 goes into slot 0 and
        // entry 2 into slot 11.
        sound.load(*air, 1, 0);  // a 100 ms effect
        sound.load(*air, 2, 11); // a 100 ms piece of music
    }

    std::unique_ptr<ArchiveMedia> air = shelltest::makeArchive({
        {Entry::Data, {1, 2, 3}},
        {Entry::Sound, shelltest::makeWav(100), 0},
        {Entry::Sound, shelltest::makeWav(100, 220), 1},
        {Entry::Sound, {'n', 'o', 't', ' ', 'a', ' ', 's', 'o', 'u', 'n', 'd'}, 0},
    });
    // 18 slots, so valid slot numbers are 0 to 17.
    SoundSet sound{18};
};

TEST_F(SoundSetTest, LoadsIntoSlots)
{
    EXPECT_EQ(sound.count(), 18);
    EXPECT_TRUE(sound.loaded(0));
    EXPECT_TRUE(sound.loaded(11));
    EXPECT_FALSE(sound.loaded(5));
}

TEST_F(SoundSetTest, TheSameEffectTwiceOverlaps)
{
    sound.playEffect(0);
    sound.playEffect(0);
    // Playing the same effect twice runs two instances of it at once.
    EXPECT_EQ(sound.playingInstances(0), 2);
}

TEST_F(SoundSetTest, MusicLoopsAndEffectsEnd)
{
    // Polls every 5 ms for up to 5 s. It returns false if the effect is still playing at the
    // limit.
    const auto effectEnded = [&] {
        constexpr Uint64 kPatienceMs = 5000;
        const Uint64 limit = SDL_GetTicks64() + kPatienceMs;
        while (sound.playingInstances(0) > 0 && SDL_GetTicks64() < limit)
            SDL_Delay(5);
        return sound.playingInstances(0) == 0;
    };
    sound.playMusic(11);
    // Two effects of the music's length, one after the other: the music has
    // come to its end at least once meanwhile.
    for (int pass = 0; pass < 2; ++pass) {
        sound.playEffect(0);
        ASSERT_TRUE(effectEnded()) << "pass " << pass;
        // The music still counts as one instance after passing its 100 ms end, so it loops rather
        // than stopping or starting a second instance.
        EXPECT_EQ(sound.playingInstances(11), 1) << "pass " << pass;
    }
}

TEST_F(SoundSetTest, StopOneSlotLeavesTheOthers)
{
    sound.playMusic(11);
    sound.playEffect(0);
    sound.stopSound(11);
    EXPECT_EQ(sound.playingInstances(11), 0);
    EXPECT_EQ(sound.playingInstances(0), 1);
    sound.stopSound(5); // nothing loaded, nothing playing: no effect
    // Slot 99 is past the 18 slots and is ignored.
    sound.stopSound(99);
    EXPECT_EQ(sound.playingInstances(0), 1);
}

TEST_F(SoundSetTest, StopEverythingAlsoStopsEffects)
{
    sound.playMusic(11);
    sound.playEffect(0);
    sound.playEffect(0);
    sound.stopSound();
    EXPECT_EQ(sound.playingInstances(11), 0);
    EXPECT_EQ(sound.playingInstances(0), 0);
}

TEST_F(SoundSetTest, AFailedLoadKeepsTheOldSound)
{
    try {
        // Entry 3 is not a WAV, so `load` throws the sound-load message and slot 0 keeps its
        // sound. Entry 0 (data) and entry 40 (past the four entries) raise `AirError` instead.
        sound.load(*air, 3, 0);
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.message(), "サウンドロード失敗");
    }
    EXPECT_TRUE(sound.loaded(0));
    EXPECT_THROW(sound.load(*air, 0, 1), tovi::AirError);
    EXPECT_THROW(sound.load(*air, 40, 1), tovi::AirError);
}

TEST_F(SoundSetTest, PlayingEmptyOrInvalidSlotsDoesNothing)
{
    sound.playEffect(5);
    // Slots -1 and 18 fall outside 0 to 17 and are ignored.
    sound.playMusic(-1);
    sound.playEffect(18);
    EXPECT_EQ(sound.playingInstances(5), 0);
}

TEST(SoundSetStartUp, NoAudioDeviceIsReportedAsNoSoundCard)
{
    // `setenv` outlives the test, so the end of the test puts back "dummy" for the tests that
    // follow.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    SoundSet sound;
    EXPECT_EQ(startUpMessage(sound), "サウンドカードがありません");
    EXPECT_FALSE(sound.started());
    sound.playEffect(0); // harmless without a mixer
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

TEST(SoundSetStartUp, PlayingSilentlyNeedsNoAudioDevice)
{
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    {
        SoundSet silent;
        // `playSilently` before `startUp` lets `startUp` succeed without an audio device. A fresh
        // set afterwards still fails, so the setting belongs to that one object.
        silent.playSilently();
        silent.startUp();
        EXPECT_TRUE(silent.started());
    }
    SoundSet loud;
    EXPECT_EQ(startUpMessage(loud), "サウンドカードがありません") << "only the one told to is silent";
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

TEST(SoundSetStartUp, WithoutStartUpNothingPlays)
{
    // Without `startUp`, playing and stopping do not throw, and nothing is loaded.
    SoundSet sound;
    sound.playEffect(0);
    sound.stopSound();
    EXPECT_FALSE(sound.loaded(0));
}

} // namespace
