// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The 18 sound slots the game plays: eleven effects, then seven music loops.
// Each slot is loaded from one entry of the standard archive (EntryLayout.h).

namespace content {

enum SoundSlot : int {
    subtitleSound,   // the subtitle swings in
    doorsCloseSound, // the doors close
    doorsOpenSound,  // the doors open
    titleStartSound, // Space on the title
    pageSound,       // a message page turns; an item is caught
    clearSound,      // the stage is cleared
    rainSound,       // a rain shower falls
    nurseSound,      // a nurse restores cells
    failedSound,     // the stage is lost
    walkerShotSound, // a walker is shot
    newcomerSound,   // a walker arrives
    titleMusic,      // looped while the title waits
    stageStartMusic, // the stage's start message
    stageMusic,      // play
    clearMusic,      // the clear message
    pictureMusic,    // the picture and its message
    failureMusic,    // the failure message
    staffMusic,      // the staff roll
    kSoundSlotCount
};

} // namespace content
