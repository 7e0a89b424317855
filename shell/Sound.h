// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The sound interface the game plays through. SoundSet plays on SDL2_mixer;
// tests/standins/SoundRecorder keeps a list of what was played for tests.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "shell/Device.h"

namespace tovi::shell {

// A sound made from a sound file in memory (WAV or Ogg Vorbis).
class Segment {
public:
    virtual ~Segment() = default;
};

// Turns sound file bytes into a segment. The bytes stay allocated by the
// caller for as long as the segment exists.
class SegmentLoader {
public:
    virtual ~SegmentLoader() = default;
    // On failure the result is negative and `out` is left empty.
    virtual bool loadSegment(const uint8_t* bytes, size_t size, std::unique_ptr<Segment>& out) = 0;
};

// The four operations the game's tasks use. Slots are numbered 0 .. count-1;
// a slot without a sound, or out of range, plays and stops nothing.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // Plays once, mixed over the music and over other effects, even over
    // another instance of the same effect.
    virtual void playEffect(int slot) = 0;
    // Plays looping until stopped.
    virtual void playMusic(int slot) = 0;
    // Stops every instance of that slot's sound now.
    virtual void stopSound(int slot) = 0;
    // Stops everything now, effects included.
    virtual void stopSound() = 0;
    // Holds the music where it is while the game is paused, and lets it go
    // on from there; music started meanwhile waits as well.
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
};

// A sound slot: the segment and the entry bytes it was made from, released
// together.
struct SoundSlot {
    std::unique_ptr<Segment> segment;
    std::vector<uint8_t> data;
};

} // namespace tovi::shell
