// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Loops of music written as text: a melody line, one chord per bar, and an
// accompaniment style that turns the chords into bass, arpeggio, pad and drums.
#include <cstdint>
#include <string_view>
#include <vector>

#include "tools/stdgen/Synth.h"

namespace stdgen {

struct Style {
    // One bar of steps each: digits are chord tones (1 root, 3 third, 5 fifth,
    // 7 seventh, 8 octave), '.' holds, '-' rests. Empty: no such part.
    std::string_view bass;
    std::string_view arpeggio;
    // Drums per bar: k kick, s snare, h hat, '-' nothing.
    std::string_view drums;
    bool pad = true;
    Instrument lead;
    Instrument arpeggioSound;
    double leadGain = 0.28;
};

struct Tune {
    double bpm;
    int stepsPerBar;                      // steps per bar (eighths in 4/4: 8)
    std::vector<std::string_view> chords; // one per bar: C, Am, G7, Fmaj7, Dm7...
    std::string_view melody;              // one token per step: C5, F#4, Bb3, '.' hold, '-' rest
    Style style;
};

// Renders the whole tune as a seamless loop.
std::vector<int16_t> renderTune(const Tune& tune);

// Parses a note name such as "C#5" or "Bb3" into a MIDI number; -1 if none.
int parseNote(std::string_view token);

} // namespace stdgen
