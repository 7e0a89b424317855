// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/stdgen/SoundBank.h"

#include <cstdio>

#include "content/EntryLayout.h"
#include "tools/stdgen/Effects.h"
#include "tools/stdgen/Synth.h"
#include "tools/stdgen/Tunes.h"

namespace stdgen {

namespace {

// Pairs the label used in a preview file name with the function that synthesises that effect's
// 16-bit samples.
struct NamedEffect {
    const char* name;
    std::vector<int16_t> (*make)();
};

// The effects by slot; the music loops follow them.
constexpr NamedEffect kEffects[] = {
    {"subtitle", subtitleSwish},  {"doors_close", doorsClosing},
    {"doors_open", doorsOpening}, {"title_space", titleConfirm},
    {"page", pageBlip},           {"clear", stageClearJingle},
    {"rain", rainShower},         {"nurse", nurseChime},
    {"failed", stageLostJingle},  {"walker_shot", walkerOuch},
    {"newcomer", newcomerPop},
};
// Music slots follow the effects: music name k belongs to slot kEffects size + k and is rendered
// from standardTunes()[k].
constexpr const char* kMusic[] = {"title_music",   "start_music",   "play_music", "clear_music",
                                  "picture_music", "failure_music", "staff_music"};
// Compilation fails unless the two tables together name every sound slot exactly once by count.
static_assert(std::size(kEffects) + std::size(kMusic) == content::kSoundSlotCount);

// The preview file name: entry, slot and what it is.
std::string fileName(int slot, const char* what)
{
    char name[64];
    // %02u and %02d pad the entry and slot to two digits, for example "NN_slot04_page.wav" for
    // slot 4. snprintf truncates anything beyond 63 characters.
    std::snprintf(name, sizeof name, "%02u_slot%02d_%s.wav", content::kSoundEntries[slot], slot, what);
    return name;
}

} // namespace

std::vector<GeneratedFile> standardSounds()
{
    constexpr int kEffectCount = static_cast<int>(std::size(kEffects));
    const auto& tunes = standardTunes();
    std::vector<GeneratedFile> sounds(content::kSoundSlotCount);
    for (int slot = 0; slot < content::kSoundSlotCount; ++slot) {
        // Files are stored by entry number minus the first sound entry, so the returned vector
        // follows entry order even where that differs from slot order.
        GeneratedFile& sound = sounds[content::kSoundEntries[slot] - content::kFirstSoundEntry];
        // Slots below the effect count call their generator. Later slots render the matching tune.
        if (slot < kEffectCount)
            sound = {fileName(slot, kEffects[slot].name), wavFile(kEffects[slot].make())};
        else
            sound = {fileName(slot, kMusic[slot - kEffectCount]),
                     wavFile(renderTune(tunes[static_cast<size_t>(slot - kEffectCount)]))};
    }
    return sounds;
}

} // namespace stdgen
