// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/saved/Settings.h"

#include "content/XdgFolder.h"

namespace kerbloom {
namespace {

constexpr const char* kFileName = "settings.ini";

// Where a setting lives: its section and key name; several settings share the "sound" section.
struct Key {
    const char* section;
    const char* name;
};
constexpr Key kFullScreen{"screen", "full_screen"};
constexpr Key kWindowScale{"screen", "window_scale"};
constexpr Key kMusicVolume{"sound", "music_volume"};
constexpr Key kEffectVolume{"sound", "effect_volume"};
constexpr Key kKeyHints{"play", "key_hints"};
constexpr Key kSoundOn{"sound", "enabled"};
constexpr Key kDataSet{"data", "package"};

// A pointer to the key's text inside sections, or null when the section or key is missing; valid
// only while sections is unchanged.
const std::string* find(const IniSections& sections, Key key)
{
    const auto section = sections.find(key.section);
    if (section == sections.end())
        return nullptr;
    const auto value = section->second.find(key.name);
    return value == section->second.end() ? nullptr : &value->second;
}

// A value missing, of the wrong kind or out of range leaves its default and
// keeps the others.
void readInt(const IniSections& sections, Key key, int& value, int low, int high)
{
    const std::string* text = find(sections, key);
    if (text == nullptr)
        return;
    if (const std::optional<int> read = wholeNumber(*text, low, high))
        value = *read;
}

void readBool(const IniSections& sections, Key key, bool& value)
{
    const std::string* text = find(sections, key);
    if (text == nullptr)
        return;
    // Only "true", "1", "false" and "0" count, case by case as written; "yes" or "True" leave the
    // default.
    if (*text == "true" || *text == "1")
        value = true;
    else if (*text == "false" || *text == "0")
        value = false;
}

void put(IniSections& sections, Key key, const std::string& value)
{
    // Creates the section on its first key.
    sections[key.section][key.name] = value;
}

const char* boolText(bool value)
{
    // The words readBool reads back.
    return value ? "true" : "false";
}

} // namespace

std::string Settings::defaultPath()
{
    const std::string folder = content::configFolder();
    return folder.empty() ? folder : folder + "/" + kFileName;
}

Settings Settings::load(const std::string& path)
{
    // The IniFile lives only for this call, so what it learns while reading is not kept for a
    // later save.
    IniFile file(path);
    return load(file);
}

Settings Settings::load(IniFile& file)
{
    return from(file.read());
}

Settings Settings::from(const IniSections& sections)
{
    Settings settings;
    readBool(sections, kFullScreen, settings.fullScreen);
    // E.g. window_scale=4 or music_volume=5 leave the defaults 1 and kVolumeSteps.
    readInt(sections, kWindowScale, settings.windowScale, 1, kLargestWindowScale);
    readInt(sections, kMusicVolume, settings.musicVolume, 0, kVolumeSteps);
    readInt(sections, kEffectVolume, settings.effectVolume, 0, kVolumeSteps);
    readBool(sections, kKeyHints, settings.keyHints);
    readBool(sections, kSoundOn, settings.soundOn);
    // Any text is taken as the data set, and an empty one means the standard data.
    if (const std::string* dataSet = find(sections, kDataSet))
        settings.dataSet = *dataSet;
    return settings;
}

bool Settings::save(const std::string& path) const
{
    IniFile file(path);
    return save(file);
}

bool Settings::save(IniFile& file) const
{
    // Sections are built from the fields alone, so keys the file had that Settings does not know
    // are not written back.
    IniSections sections;
    put(sections, kFullScreen, boolText(fullScreen));
    put(sections, kWindowScale, std::to_string(windowScale));
    put(sections, kMusicVolume, std::to_string(musicVolume));
    put(sections, kEffectVolume, std::to_string(effectVolume));
    put(sections, kKeyHints, boolText(keyHints));
    put(sections, kSoundOn, boolText(soundOn));
    // A path that would not read back, such as one with a line break, is left out by the write and
    // said.
    put(sections, kDataSet, dataSet);
    return file.write(sections);
}

} // namespace kerbloom
