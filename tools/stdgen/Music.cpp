// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/stdgen/Music.h"

#include <array>
#include <stdexcept>
#include <string>

namespace stdgen {

namespace {

// Semitone layout of a chord: root is a MIDI number and each offset is added to it. A name without
// a seventh gets 12 as its fourth offset, so its "7" tone is the octave.
struct Chord {
    int root;                   // MIDI note in octave 3
    std::array<int, 4> offsets; // root, third, fifth, seventh
};

// Splits a name such as "F#m7" into root "F#" and quality "m7". The root is parsed as "F#3",
// giving 54. The quality gives a minor third of 3 and a seventh of 10, so the offsets are {0, 3,
// 7, 10}.
Chord parseChord(std::string_view name)
{
    const int root =
        parseNote(std::string(name.substr(0, name.size() > 1 && (name[1] == '#' || name[1] == 'b') ? 2 : 1)) + "3");
    std::string_view quality = name.substr(name.size() > 1 && (name[1] == '#' || name[1] == 'b') ? 2 : 1);
    // "maj7" also starts with 'm', so it is excluded to keep "Cmaj7" major.
    const bool minor = quality.starts_with("m") && !quality.starts_with("maj");
    int seventh = 12;
    if (quality.ends_with("maj7"))
        seventh = 11;
    else if (quality.ends_with("7"))
        seventh = 10;
    return {root, {0, minor ? 3 : 4, 7, seventh}};
}

// Maps one accompaniment character to a MIDI note. '8' is always root plus 12, whatever the
// chord's offsets. Any other character, such as '.' or '-', returns -1, which playLine skips.
int chordTone(const Chord& chord, char digit)
{
    switch (digit) {
    case '1':
        return chord.root + chord.offsets[0];
    case '3':
        return chord.root + chord.offsets[1];
    case '5':
        return chord.root + chord.offsets[2];
    case '7':
        return chord.root + chord.offsets[3];
    case '8':
        return chord.root + 12;
    default:
        return -1;
    }
}

// Splits on spaces, '|' and newlines, so bar lines may be written into a melody. A run of
// separators yields no empty token, and every view points into text.
std::vector<std::string_view> tokens(std::string_view text)
{
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '|' || text[i] == '\n'))
            ++i;
        size_t j = i;
        while (j < text.size() && text[j] != ' ' && text[j] != '|' && text[j] != '\n')
            ++j;
        if (j > i)
            out.push_back(text.substr(i, j - i));
        i = j;
    }
    return out;
}

// Plays a line of tokens: a note starts at its step and lasts while '.' follows.
template <class PitchOf>
void playLine(Synth& synth, const Instrument& in, const std::vector<std::string_view>& line, double step, double gain,
              PitchOf pitchOf)
{
    for (size_t i = 0; i < line.size(); ++i) {
        const int pitch = pitchOf(i, line[i]);
        // Rests, holds and tokens that parse to no note are skipped here; a hold only lengthens
        // the note before it.
        if (pitch < 0)
            continue;
        size_t held = 1;
        while (i + held < line.size() && line[i + held] == ".")
            ++held;
        // Each note sounds for 92% of its steps, leaving a short gap. For "C5 . . -" at 0.25 s per
        // step, C5 starts at 0 and lasts 0.69 s.
        synth.play(in, {i * step, held * step * 0.92, noteFrequency(pitch), 0, gain});
    }
}

// Turns each character of one bar into its own token, repeated once per bar. Token i then falls on
// step i only when the bar string has stepsPerBar characters.
std::vector<std::string_view> repeatPerBar(std::string_view bar, size_t bars)
{
    std::vector<std::string_view> out;
    for (size_t b = 0; b < bars; ++b)
        for (size_t i = 0; i < bar.size(); ++i)
            out.push_back(bar.substr(i, 1));
    return out;
}

void playDrums(Synth& synth, const Tune& tune, double step)
{
    const Instrument kick{Wave::Sine, 0.001, 0.12, 0, 0.05};
    const Instrument snare{Wave::Noise, 0.001, 0.1, 0.0, 0.06, 0.5, 0, 0.55};
    const Instrument hat{Wave::Noise, 0.001, 0.03, 0.0, 0.02, 0.5, 0, 0.95};
    // The drum bar repeats once per chord, which is the tune's bar count. Characters other than k,
    // s and h play nothing.
    const auto line = repeatPerBar(tune.style.drums, tune.chords.size());
    for (size_t i = 0; i < line.size(); ++i) {
        const double at = i * step;
        if (line[i] == "k")
            synth.play(kick, {at, 0.12, 140, 45, 0.4});
        if (line[i] == "s")
            synth.play(snare, {at, 0.1, 1, 0, 0.24});
        if (line[i] == "h")
            synth.play(hat, {at, 0.03, 1, 0, 0.12});
    }
}

} // namespace

int parseNote(std::string_view token)
{
    // Semitones above C for each letter, indexed by the letter minus 'A'.
    static constexpr int kBase[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    if (token.empty() || token[0] < 'A' || token[0] > 'G')
        return -1;
    int note = kBase[token[0] - 'A'];
    size_t i = 1;
    if (i < token.size() && token[i] == '#') {
        ++note;
        ++i;
    } else if (i < token.size() && token[i] == 'b') {
        --note;
        ++i;
    }
    // Exactly one octave digit is read, and anything after it is ignored.
    if (i >= token.size() || token[i] < '0' || token[i] > '9')
        return -1;
    // Octave n starts at 12 * (n + 1), so "C4" is 60, "A4" is 69 and "Cb4" is 59.
    return note + 12 * (token[i] - '0' + 1);
}

std::vector<int16_t> renderTune(const Tune& tune)
{
    // Seconds per step: a beat is 60 / bpm and a bar is four beats. So 120 bpm with 8 steps per
    // bar gives 0.25 s.
    const double step = 60.0 / tune.bpm * 4 / tune.stepsPerBar;
    const size_t bars = tune.chords.size();
    const size_t steps = bars * tune.stepsPerBar;
    Synth synth(steps * step, true);
    std::vector<Chord> chords;
    for (auto name : tune.chords)
        chords.push_back(parseChord(name));
    // Maps a step index to its bar's chord; with 8 steps per bar, step 13 is in bar 1.
    auto chordAt = [&](size_t i) -> const Chord& { return chords[(i / tune.stepsPerBar) % bars]; };

    const auto melody = tokens(tune.melody);
    // The melody must hold exactly one token per step, or it would not line up with the chords and
    // the loop length.
    if (melody.size() != steps)
        throw std::logic_error("a melody does not fill its bars");
    playLine(synth, tune.style.lead, melody, step, tune.style.leadGain,
             [](size_t, std::string_view t) { return parseNote(t); });

    const Instrument bass{Wave::Triangle, 0.005, 0.2, 0.6, 0.08, 0.5, 0, 0.6};
    if (!tune.style.bass.empty())
        playLine(synth, bass, repeatPerBar(tune.style.bass, bars), step, 0.34, [&](size_t i, std::string_view t) {
            // Roots from 52 up are lowered an octave to keep the bass low. A rest's -1 becomes -13
            // and is still skipped.
            return chordTone(chordAt(i), t[0]) - (chordAt(i).root >= 52 ? 12 : 0);
        });
    if (!tune.style.arpeggio.empty())
        playLine(synth, tune.style.arpeggioSound, repeatPerBar(tune.style.arpeggio, bars), step, 0.12,
                 [&](size_t i, std::string_view t) { return chordTone(chordAt(i), t[0]) + 12; });
    if (tune.style.pad) {
        // Each bar holds the chord's root, third and fifth an octave up for 95% of the bar.
        const Instrument pad{Wave::Saw, 0.3, 0.5, 0.8, 0.4, 0.5, 0.08, 0.05};
        for (size_t b = 0; b < bars; ++b)
            for (int k = 0; k < 3; ++k)
                synth.play(pad, {b * tune.stepsPerBar * step, tune.stepsPerBar * step * 0.95,
                                 noteFrequency(chords[b].root + chords[b].offsets[k] + 12), 0, 0.07});
    }
    if (!tune.style.drums.empty())
        playDrums(synth, tune, step);
    synth.echo(step * 3, 0.22);
    return synth.finish(0.45);
}

} // namespace stdgen
