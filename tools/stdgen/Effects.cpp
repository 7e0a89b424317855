// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/stdgen/Effects.h"

#include "tools/stdgen/Synth.h"

namespace stdgen {

namespace {

// Effects overlap music and each other: they peak well below full scale.
constexpr double kPeak = 0.55;

// Every effect instrument starts with a 3 ms attack, and callers change attack afterwards where a
// slower swell is wanted. Decay, sustain, release and brightness come from the arguments, with
// brightness defaulting to 1.
Instrument tone(Wave wave, double decay, double sustain, double release, double brightness = 1)
{
    Instrument in;
    in.wave = wave;
    in.attack = 0.003;
    in.decay = decay;
    in.sustain = sustain;
    in.release = release;
    in.brightness = brightness;
    return in;
}

// Bells share decay 0.4, sustain 0.3, FM ratio 3.5 and FM index 2; only the release differs.
Instrument bellTone(double release)
{
    Instrument in = tone(Wave::Bell, 0.4, 0.3, release);
    in.fmRatio = 3.5;
    in.fmIndex = 2;
    return in;
}

// Notes are played back to back, each lasting step and starting where the previous one ends. For
// doorsOpening, start 0.3 and step 0.09 give onsets from 0.3 to 0.84, with the last note ending at
// 0.93.
void arpeggio(Synth& s, const Instrument& in, std::initializer_list<int> notes, double start, double step, double gain)
{
    double at = start;
    for (int n : notes) {
        s.play(in, {at, step, noteFrequency(n), 0, gain});
        at += step;
    }
}

} // namespace

std::vector<int16_t> subtitleSwish()
{
    Synth s(0.45, false);
    Instrument air = tone(Wave::Noise, 0.2, 0.4, 0.15, 0.08);
    air.attack = 0.12;
    // The noise swell gets a slow 0.12 s attack, so the air fades in under the upward sine sweep,
    // 300 to 1400, that begins 0.02 s later.
    s.play(air, {0, 0.25, 1, 0, 0.8});
    s.play(tone(Wave::Sine, 0.2, 0.5, 0.1), {0.02, 0.25, 300, 1400, 0.25});
    s.play(bellTone(0.2), {0.2, 0.05, noteFrequency(88), 0, 0.2});
    // Every effect ends with finish(kPeak), the 0.55 ceiling above; pageBlip alone asks for 0.8 of
    // it, 0.44.
    return s.finish(kPeak);
}

std::vector<int16_t> doorsClosing()
{
    Synth s(1.75, false);
    Instrument rumble = tone(Wave::Noise, 0.3, 0.6, 0.2, 0.02);
    rumble.attack = 0.2;
    // The rumble and the falling saw run together for about 1.2 to 1.3 s, before the leaves meet
    // at 1.45 s.
    s.play(rumble, {0, 1.2, 1, 0, 1.4});
    s.play(tone(Wave::Saw, 0.3, 0.5, 0.2, 0.05), {0, 1.3, 70, 55, 0.4});
    // The clunk when the leaves meet.
    s.play(tone(Wave::Sine, 0.18, 0, 0.05), {1.45, 0.18, 120, 40, 0.9});
    // A short noise burst lands on the same 1.45 s onset as the clunk. The 1.75 s length covers
    // the clunk's end at 1.63 plus its 0.05 release.
    s.play(tone(Wave::Noise, 0.06, 0, 0.03, 0.3), {1.45, 0.06, 1, 0, 0.6});
    return s.finish(kPeak);
}

std::vector<int16_t> doorsOpening()
{
    Synth s(2.6, false);
    Instrument rumble = tone(Wave::Noise, 0.3, 0.6, 0.6, 0.02);
    rumble.attack = 0.1;
    s.play(rumble, {0, 1.8, 1, 0, 1.2});
    s.play(tone(Wave::Saw, 0.3, 0.5, 0.4, 0.05), {0, 2.0, 55, 75, 0.35});
    // The rising bell run of seven notes begins 0.3 s into the rumble, while the saw glides upward
    // from 55 to 75.
    arpeggio(s, bellTone(0.6), {72, 76, 79, 84, 88, 91, 96}, 0.3, 0.09, 0.18);
    return s.finish(kPeak);
}

std::vector<int16_t> titleConfirm()
{
    Synth s(0.9, false);
    s.play(bellTone(0.5), {0, 0.08, noteFrequency(84), 0, 0.4});
    s.play(bellTone(0.6), {0.09, 0.2, noteFrequency(91), 0, 0.4});
    // A quiet square note, 79, starts with the second bell at 0.09 s and sits under it.
    s.play(tone(Wave::Square, 0.1, 0.3, 0.2, 0.3), {0.09, 0.2, noteFrequency(79), 0, 0.12});
    return s.finish(kPeak);
}

std::vector<int16_t> pageBlip()
{
    Synth s(0.12, false);
    s.play(tone(Wave::Square, 0.05, 0.4, 0.03, 0.5), {0, 0.06, 1320, 1760, 0.4});
    return s.finish(kPeak * 0.8);
}

std::vector<int16_t> stageClearJingle()
{
    Synth s(1.6, false);
    const Instrument lead = tone(Wave::Square, 0.1, 0.6, 0.2, 0.4);
    // Three rising notes start at 0, 0.1 and 0.2 s. The held 84 and the four-note saw chord 60,
    // 64, 67, 72 then all start at 0.3 s, exactly when the run ends.
    arpeggio(s, lead, {72, 76, 79}, 0, 0.1, 0.3);
    s.play(lead, {0.3, 0.7, noteFrequency(84), 0, 0.3});
    for (int n : {60, 64, 67, 72})
        s.play(tone(Wave::Saw, 0.3, 0.5, 0.4, 0.1), {0.3, 0.7, noteFrequency(n), 0, 0.15});
    // A fast, quiet bell run of four notes 0.06 s apart starts at 0.35 s, on top of the held
    // chord.
    arpeggio(s, bellTone(0.3), {96, 100, 103, 108}, 0.35, 0.06, 0.1);
    return s.finish(kPeak);
}

std::vector<int16_t> rainShower()
{
    Synth s(1.0, false);
    Instrument hiss = tone(Wave::Noise, 0.3, 0.5, 0.3, 0.35);
    hiss.attack = 0.05;
    s.play(hiss, {0, 0.6, 1, 0, 0.35});
    // Each row holds an onset in seconds and a starting pitch. Each drop sweeps up to 1.6 times
    // its pitch within 0.04 s, so 2100 rises toward 3360.
    static constexpr double kDrops[][2] = {{0.05, 2100}, {0.16, 1600}, {0.22, 2600}, {0.35, 1900},
                                           {0.44, 2300}, {0.58, 1700}, {0.66, 2500}, {0.8, 2000}};
    for (const auto& d : kDrops)
        s.play(tone(Wave::Sine, 0.04, 0, 0.02), {d[0], 0.04, d[1], d[1] * 1.6, 0.3});
    return s.finish(kPeak);
}

std::vector<int16_t> nurseChime()
{
    Synth s(1.1, false);
    s.play(bellTone(0.6), {0, 0.25, noteFrequency(76), 0, 0.45});
    s.play(bellTone(0.7), {0.3, 0.3, noteFrequency(72), 0, 0.45});
    return s.finish(kPeak);
}

std::vector<int16_t> stageLostJingle()
{
    Synth s(2.0, false);
    const Instrument lead = tone(Wave::Square, 0.2, 0.6, 0.2, 0.3);
    // Three falling notes, 67, 66 and 65, start at 0, 0.22 and 0.44 s. The last note follows at
    // 0.66 s, gliding from 64 to 60 with vibrato over a low triangle chord.
    arpeggio(s, lead, {67, 66, 65}, 0, 0.22, 0.3);
    Instrument last = lead;
    last.vibrato = 0.4;
    s.play(last, {0.66, 0.9, noteFrequency(64), noteFrequency(60), 0.3});
    for (int n : {40, 43, 46})
        s.play(tone(Wave::Triangle, 0.4, 0.6, 0.4, 0.4), {0.66, 0.9, noteFrequency(n), 0, 0.2});
    return s.finish(kPeak);
}

std::vector<int16_t> walkerOuch()
{
    Synth s(0.3, false);
    // A 0.18 s square sweep drops from 700 to 160, with a 0.03 s noise click on the same onset.
    s.play(tone(Wave::Square, 0.15, 0.3, 0.05, 0.4), {0, 0.18, 700, 160, 0.35});
    s.play(tone(Wave::Noise, 0.03, 0, 0.02, 0.5), {0, 0.03, 1, 0, 0.4});
    return s.finish(kPeak);
}

std::vector<int16_t> newcomerPop()
{
    Synth s(0.35, false);
    s.play(tone(Wave::Sine, 0.05, 0.3, 0.05), {0, 0.06, 500, 900, 0.5});
    // The triangle note starts at 0.1 s, just after the 0.06 s rising sine chirp ends.
    s.play(tone(Wave::Triangle, 0.08, 0.3, 0.08), {0.1, 0.1, noteFrequency(84), 0, 0.4});
    return s.finish(kPeak);
}

} // namespace stdgen
