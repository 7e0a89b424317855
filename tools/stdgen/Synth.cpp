// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/stdgen/Synth.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace stdgen {

namespace {

double envelope(const Instrument& in, double t, double length)
{
    auto held = [&](double at) {
        if (at < in.attack)
            return at / in.attack;
        const double d = at - in.attack;
        return d < in.decay ? 1 - (1 - in.sustain) * d / in.decay : in.sustain;
    };
    if (t < length)
        return held(t);
    const double r = t - length;
    return r >= in.release ? 0 : held(length) * (1 - r / in.release);
}

// Only the fractional part of phase is used, so phase can grow without bound. Square and saw are
// scaled to ±0.7. Noise and Bell are produced in play, so here they fall to 0.
double shape(Wave wave, double phase, double duty)
{
    const double p = phase - std::floor(phase);
    switch (wave) {
    case Wave::Sine:
        return std::sin(2 * M_PI * p);
    case Wave::Triangle:
        return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
    case Wave::Square:
        return p < duty ? 0.7 : -0.7;
    case Wave::Saw:
        return (2 * p - 1) * 0.7;
    default:
        return 0;
    }
}

// Writes the lowest byte first, which is the little-endian order WAV fields use.
void putLe(std::vector<uint8_t>& out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

} // namespace

// The buffer holds seconds * kSampleRate samples, rounded down.
Synth::Synth(double seconds, bool loop) : buffer_(static_cast<size_t>(seconds * kSampleRate), 0.0f), loop_(loop) {}

void Synth::add(long index, double value)
{
    const long n = static_cast<long>(buffer_.size());
    // In C++ the % operator keeps the sign of a negative index, so n is added before the second %.
    // With n = 100, index -3 becomes 97.
    if (loop_)
        index = ((index % n) + n) % n;
    else if (index < 0 || index >= n)
        return;
    buffer_[index] += static_cast<float>(value);
}

void Synth::play(const Instrument& in, const Note& note)
{
    const long first = std::lround(note.start * kSampleRate);
    // Sound continues through the release tail after the note's nominal length.
    const long count = std::lround((note.length + in.release) * kSampleRate);
    const double glideEnd = note.endFrequency > 0 ? note.endFrequency : note.frequency;
    const double total = note.length + in.release;
    double phase = 0, modPhase = 0, filtered = 0;
    for (long i = 0; i < count; ++i) {
        const double t = double(i) / kSampleRate;
        // The pitch glides exponentially over the note and its release. An endFrequency of zero or
        // less keeps the pitch steady. Vibrato then bends the pitch by in.vibrato semitones at 5.5
        // Hz.
        const double glide = note.frequency * std::pow(glideEnd / note.frequency, std::min(1.0, t / total));
        const double frequency = glide * std::pow(2.0, in.vibrato * std::sin(2 * M_PI * 5.5 * t) / 12);
        double v;
        if (in.wave == Wave::Noise) {
            // This linear congruential step keeps noise_ between notes, so two noise notes do not
            // repeat the same samples. The top 24 bits are then mapped onto -1..1.
            noise_ = noise_ * 1664525u + 1013904223u;
            v = (noise_ >> 8) / double(1 << 24) * 2 - 1;
        } else if (in.wave == Wave::Bell) {
            // FM bell: the modulation depth decays with exp(-3t), so the attack is bright and the
            // tone then settles toward a sine.
            const double modEnv = std::exp(-t * 3);
            v = std::sin(2 * M_PI * phase + in.fmIndex * modEnv * std::sin(2 * M_PI * modPhase));
        } else {
            v = shape(in.wave, phase, in.duty);
        }
        // Phase advances by the current frequency rather than being recomputed from t, so glides
        // and vibrato stay free of jumps.
        phase += frequency / kSampleRate;
        modPhase += frequency * in.fmRatio / kSampleRate;
        // This is a one-pole low-pass filter: a brightness of 1 passes v unchanged, and smaller
        // values smooth it more.
        filtered += (v - filtered) * in.brightness;
        add(first + i, filtered * envelope(in, t, note.length) * note.gain);
    }
}

void Synth::echo(double delaySeconds, double feedback)
{
    const long delay = std::lround(delaySeconds * kSampleRate);
    const long n = static_cast<long>(buffer_.size());
    // Two passes over a looping buffer let the echo of the end reach the start.
    const long passes = loop_ ? 2 : 1;
    std::vector<float> wet(buffer_.size(), 0.0f);
    for (long pass = 0; pass < passes; ++pass) {
        for (long i = 0; i < n; ++i) {
            const long from = i - delay;
            if (from < 0 && !loop_)
                continue;
            const long j = ((from % n) + n) % n;
            // Each echo re-feeds the earlier echo, so repeats fall off geometrically; a feedback
            // of 0.5 gives 0.5, 0.25, 0.125 of the dry sound. In a looping buffer, the first pass
            // reads later wet values that are still zero, and the second pass fills them in.
            wet[i] = static_cast<float>((buffer_[j] + wet[j]) * feedback);
        }
    }
    for (long i = 0; i < n; ++i)
        buffer_[i] += wet[i];
}

std::vector<int16_t> Synth::finish(double peak)
{
    // The small floor keeps the division finite when the buffer is silent.
    float highest = 1e-6f;
    for (float v : buffer_)
        highest = std::max(highest, std::abs(v));
    // Scales the loudest sample to peak * 32767. For example, a peak of 0.9 with a highest value
    // of 2.0 gives a scale of about 14745.
    const double scale = peak * 32767.0 / highest;
    std::vector<int16_t> out(buffer_.size());
    for (size_t i = 0; i < buffer_.size(); ++i)
        out[i] = static_cast<int16_t>(std::lround(buffer_[i] * scale));
    // Effects fade out over their last milliseconds so they never end with a click.
    if (!loop_) {
        // The fade lasts kSampleRate / 100 samples, which is 10 ms, or the whole sound if it is
        // shorter. The final sample is multiplied by 0.
        const size_t fade = std::min<size_t>(out.size(), kSampleRate / 100);
        for (size_t i = 0; i < fade; ++i)
            out[out.size() - 1 - i] = static_cast<int16_t>(out[out.size() - 1 - i] * double(i) / fade);
    }
    return out;
}

double noteFrequency(int midiNote)
{
    // MIDI note 69 is A at 440 Hz, and each semitone multiplies the frequency by 2^(1/12), so note
    // 60 gives about 261.63 Hz.
    return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0);
}

std::vector<uint8_t> wavFile(const std::vector<int16_t>& samples)
{
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    for (char c : std::string_view("RIFF"))
        out.push_back(static_cast<uint8_t>(c));
    // The RIFF size counts everything after this field: the 36 header bytes that follow plus the
    // sample data.
    putLe(out, 36 + dataBytes, 4);
    for (char c : std::string_view("WAVEfmt "))
        out.push_back(static_cast<uint8_t>(c));
    putLe(out, 16, 4);
    putLe(out, 1, 2); // PCM
    putLe(out, 1, 2); // mono
    putLe(out, kSampleRate, 4);
    // Byte rate and block align follow from mono 16-bit samples: 2 bytes per frame.
    putLe(out, kSampleRate * 2, 4);
    putLe(out, 2, 2);
    putLe(out, 16, 2);
    for (char c : std::string_view("data"))
        out.push_back(static_cast<uint8_t>(c));
    putLe(out, dataBytes, 4);
    for (int16_t s : samples)
        putLe(out, static_cast<uint16_t>(s), 2);
    return out;
}

} // namespace stdgen
