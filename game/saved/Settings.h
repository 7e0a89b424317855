// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the player chose beyond the game's own run-time choices, kept between
// runs in settings.ini of the user's configuration folder.
#include <string>

#include "game/saved/IniFile.h"

namespace kerbloom {

struct Settings {
    static constexpr int kVolumeSteps = 4; // 0 is off
    static constexpr int kLargestWindowScale = 3;

    bool fullScreen = false;
    int windowScale = 1; // the game area's size in multiples of 640 x 480
    int musicVolume = kVolumeSteps;
    int effectVolume = kVolumeSteps;
    bool keyHints = false; // labels on the cover for the whole play
    bool soundOn = true;   // false: the game starts silently, without an audio device
    std::string dataSet;   // the chosen package's path; empty for the standard data

    bool operator==(const Settings&) const = default;

    // $XDG_CONFIG_HOME/kerbloom/settings.ini; empty when no folder is known.
    static std::string defaultPath();
    // The defaults for anything missing, out of range or unreadable.
    static Settings load(const std::string& path);
    static Settings load(IniFile& file);
    static Settings from(const IniSections& sections);
    // Reported on stderr when it fails; the game keeps running. Saving through
    // the file it was loaded from says a refused save only once.
    bool save(const std::string& path) const;
    bool save(IniFile& file) const;
};

} // namespace kerbloom
