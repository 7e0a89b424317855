// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A small additive synthesiser: notes with envelopes, a few wave shapes,
// pitch glides and a filter, mixed into one mono buffer. A looping buffer
// wraps every tail round to its start, so that music loops without a seam.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace stdgen {

inline constexpr int kSampleRate = 22050;

enum class Wave { Sine, Triangle, Square, Saw, Noise, Bell };

struct Instrument {
    Wave wave = Wave::Sine;
    double attack = 0.005; // seconds
    double decay = 0.1;
    double sustain = 0.7; // level
    double release = 0.1;
    double duty = 0.5;     // square waves
    double vibrato = 0;    // depth in semitones, at 5.5 Hz
    double brightness = 1; // 1: unfiltered; smaller: darker (one-pole low pass)
    double fmRatio = 3.5;  // bells
    double fmIndex = 2.5;
};

struct Note {
    double start;            // seconds
    double length;           // seconds before the release starts
    double frequency;        // Hz at the start
    double endFrequency = 0; // 0: no glide
    double gain = 0.3;
};

class Synth {
public:
    Synth(double seconds, bool loop);

    void play(const Instrument& instrument, const Note& note);
    // A simple echo, applied once after every note has been played.
    void echo(double delaySeconds, double feedback);
    // Scales to the given peak (below 1 leaves headroom for overlapping effects).
    std::vector<int16_t> finish(double peak);

    size_t samples() const { return buffer_.size(); }

private:
    void add(long index, double value);

    std::vector<float> buffer_;
    bool loop_;
    uint32_t noise_ = 0x1234567u;
};

double noteFrequency(int midiNote);

// A complete mono 16-bit WAV file.
std::vector<uint8_t> wavFile(const std::vector<int16_t>& samples);

} // namespace stdgen
