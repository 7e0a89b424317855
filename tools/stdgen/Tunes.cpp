// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/stdgen/Tunes.h"

namespace stdgen {

namespace {

// A square voice with a quick 10 ms attack and a 0.6 sustain; duty sets the pulse width,
// brightness below 1 darkens it through the low pass, and vibrato is its depth in semitones.
Instrument squareLead(double duty, double brightness, double vibrato)
{
    Instrument in;
    in.wave = Wave::Square;
    in.attack = 0.01;
    in.decay = 0.12;
    in.sustain = 0.6;
    in.release = 0.08;
    in.duty = duty;
    in.brightness = brightness;
    in.vibrato = vibrato;
    return in;
}

// A bell strikes in 2 ms and then decays over 0.6 s to a low 0.25 sustain, so a held note fades;
// release sets how long it rings afterwards, and fmRatio and fmIndex keep the Instrument defaults.
Instrument bell(double release)
{
    Instrument in;
    in.wave = Wave::Bell;
    in.attack = 0.002;
    in.decay = 0.6;
    in.sustain = 0.25;
    in.release = release;
    return in;
}

// A triangle voice with a slower 40 ms attack and a 250 ms release, giving softer note edges than
// squareLead.
Instrument softLead(double vibrato)
{
    Instrument in;
    in.wave = Wave::Triangle;
    in.attack = 0.04;
    in.decay = 0.3;
    in.sustain = 0.7;
    in.release = 0.25;
    in.vibrato = vibrato;
    return in;
}

// Each melody has one bar per chord, with eight tokens per bar to match the 8 given second; here
// that is 8 chords and 8 bars. The two adjacent literals are joined, so the "|" ending the first
// one separates bars four and five, and the last bar has no closing "|".
Tune titleTune()
{
    return {126,
            8,
            {"C", "G", "Am", "F", "C", "G", "F", "G"},
            "E5 . G5 . C6 . G5 . | D5 . G5 . B5 . A5 G5 | C5 . E5 . A5 . G5 E5 | F5 . A5 . G5 F5 E5 D5 |"
            "E5 . G5 . C6 . D6 . | B5 . G5 . D5 . G5 . | A5 . G5 F5 E5 . D5 . | D5 E5 F5 G5 . . - -",
            {"1.5.8.5.", "-3-5-8-5", "k-h-s-h-", true, squareLead(0.25, 0.45, 0.1), bell(0.3)}};
}

Tune startTune()
{
    // The inner group ends with an extra number here, as it does in some other tunes; titleTune,
    // clearTune and staffTune leave it out and take Tune's default.
    return {96,
            8,
            {"F", "C", "Dm", "Bb", "F", "C", "Bb", "C"},
            "A4 . . C5 F5 . . . | E5 . . D5 C5 . . . | D5 . . F5 A5 . . G5 | F5 . . D5 F5 . . . |"
            "A5 . . G5 F5 . C5 . | E5 . . F5 G5 . . . | F5 . D5 . Bb4 . D5 . | C5 . . . - - G4 .",
            {"1...5...", "13581358", "", true, softLead(0.15), bell(0.4), 0.32}};
}

Tune playTune()
{
    // The only tune that passes false in its inner group, and it uses two square voices instead of
    // a bell; its 16 chords are matched by 16 bars over four joined literals.
    return {138,
            8,
            {"Am", "F", "C", "G", "Am", "F", "G", "E7", "F", "G", "Em", "Am", "Dm", "G", "C", "E7"},
            "A4 . C5 E5 A5 . G5 E5 | F5 . E5 C5 A4 . C5 . | G4 . C5 E5 G5 . E5 C5 | D5 . B4 D5 G5 . F5 D5 |"
            "E5 . A5 . C6 . B5 A5 | A5 . F5 . C5 . F5 . | G5 F5 E5 D5 B4 . D5 . | E5 . G#5 . B5 . - - |"
            "C6 . A5 . F5 . A5 C6 | B5 . G5 . D5 . G5 B5 | G5 . E5 . B4 . E5 G5 | A5 . . . E5 . C5 . |"
            "D5 . F5 . A5 . F5 D5 | G5 . B5 . D6 . B5 G5 | E5 . G5 . C6 . G5 E5 | G#5 . B5 . E6 . D6 B5",
            {"1.8.1.58", "-3-5-3-8", "khshkksh", false, squareLead(0.5, 0.35, 0.06), squareLead(0.25, 0.3, 0), 0.24}};
}

Tune clearTune()
{
    return {120,
            8,
            {"G", "C", "D", "G", "Em", "C", "D", "G"},
            "B4 D5 G5 . B5 . A5 G5 | E5 . G5 . C6 . B5 A5 | F#5 . A5 . D6 . C6 A5 | B5 . . . G5 . . . |"
            "E5 G5 B5 . G5 . E5 . | C5 E5 G5 . E5 . C5 . | D5 . F#5 . A5 . C6 . | B5 . A5 . G5 . - -",
            {"1.5.1.5.", "13585358", "k-h-s-h-", true, squareLead(0.5, 0.4, 0.08), bell(0.25)}};
}

Tune pictureTune()
{
    // At the slowest tempo but one, long held notes on a bell lead suit the picture loop; the
    // third pattern is empty, as in startTune and failureTune.
    return {80,
            8,
            {"Dmaj7", "Bm7", "Gmaj7", "A", "Dmaj7", "F#m7", "Gmaj7", "A7"},
            "F#5 . . . A5 . . . | D6 . . . C#6 . B5 . | B5 . . . A5 . . . | E5 . . . - - - - |"
            "F#5 . . . A5 . E6 . | C#6 . . . A5 . . . | B5 . A5 . G5 . F#5 . | E5 . . . . . - -",
            {"1.......", "13575313", "", true, bell(0.8), softLead(0), 0.3}};
}

Tune failureTune()
{
    // The shortest loop, with four chords and four bars in a single literal.
    return {72,
            8,
            {"Dm", "Bb", "Gm", "A"},
            "A4 . . . F4 . D4 . | F4 . . . D4 . Bb3 . | G4 . . . Bb4 . A4 G4 | E4 . . . C#4 . . .",
            {"1...5...", "1.3.5.3.", "", true, softLead(0.2), bell(0.5), 0.34}};
}

Tune staffTune()
{
    return {100,
            8,
            {"C", "Em", "Am", "F", "C", "G", "F", "G", "Am", "Em", "F", "G"},
            "E5 . . D5 C5 . G4 . | B4 . . C5 D5 . E5 . | C5 . . B4 A4 . E5 . | F5 . E5 . D5 . C5 . |"
            "E5 . . G5 C6 . . B5 | D6 . . C6 B5 . G5 . | A5 . G5 . F5 . E5 . | D5 . . . G5 . . . |"
            "C6 . . B5 A5 . E5 . | G5 . . F5 E5 . B4 . | C5 . D5 . E5 . F5 A5 | G5 . . . D5 . . .",
            {"1.5.8.5.", "13583583", "k---s---", true, squareLead(0.3, 0.35, 0.12), bell(0.35)}};
}

} // namespace

// Built once on first use and returned by reference; the position in this list is the slot order,
// so inserting a tune would shift every later slot.
const std::vector<Tune>& standardTunes()
{
    static const std::vector<Tune> tunes{titleTune(),   startTune(),   playTune(), clearTune(),
                                         pictureTune(), failureTune(), staffTune()};
    return tunes;
}

} // namespace stdgen
