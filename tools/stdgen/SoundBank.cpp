#include "SoundBank.h"

#include "Effects.h"
#include "Synth.h"
#include "Tunes.h"

namespace stdgen {

namespace {

struct NamedEffect {
    const char* name;
    std::vector<int16_t> (*make)();
};

} // namespace

std::vector<GeneratedFile> standardSounds()
{
    // Entries 1 to 5 hold slots 0, 3, 4, 1, 2; from entry 6 on, entry e holds slot e - 1.
    static const NamedEffect kEffects[] = {
        {"01_slot00_subtitle.wav", subtitleSwish},  {"02_slot03_title_space.wav", titleConfirm},
        {"03_slot04_page.wav", pageBlip},           {"04_slot01_doors_close.wav", doorsClosing},
        {"05_slot02_doors_open.wav", doorsOpening}, {"06_slot05_clear.wav", stageClearJingle},
        {"07_slot06_rain.wav", rainShower},         {"08_slot07_nurse.wav", nurseChime},
        {"09_slot08_failed.wav", stageLostJingle},  {"10_slot09_walker_shot.wav", walkerOuch},
        {"11_slot10_newcomer.wav", newcomerPop},
    };
    static const char* const kMusic[] = {"12_slot11_title_music.wav",   "13_slot12_start_music.wav",
                                         "14_slot13_play_music.wav",    "15_slot14_clear_music.wav",
                                         "16_slot15_picture_music.wav", "17_slot16_failure_music.wav",
                                         "18_slot17_staff_music.wav"};
    std::vector<GeneratedFile> sounds;
    for (const auto& effect : kEffects)
        sounds.push_back({effect.name, wavFile(effect.make())});
    const auto& tunes = standardTunes();
    for (size_t i = 0; i < tunes.size(); ++i)
        sounds.push_back({kMusic[i], wavFile(renderTune(tunes[i]))});
    return sounds;
}

} // namespace stdgen
