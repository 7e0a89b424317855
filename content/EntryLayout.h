// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where things lie in the game's archives. The standard archive holds the
// sprite atlas, the sounds and the standard data set; an add-on package holds
// its manifest and one data set. A data set starts at its base index: the
// title picture, the author's credit, then four entries per stage.
#include <array>
#include <cstdint>

#include "content/SoundSlot.h"

namespace content {

inline constexpr const char* kStandardArchiveName = "PEXO_HR.AIR";

// The standard archive.
inline constexpr uint32_t kAtlasEntry = 0;
// Sound slot s is loaded from entry kSoundEntries[s]; the sounds fill the
// entries from kFirstSoundEntry on.
inline constexpr uint32_t kFirstSoundEntry = 1;
inline constexpr std::array<uint32_t, kSoundSlotCount> kSoundEntries{1,  4,  5,  2,  3,  6,  7,  8,  9,
                                                                     10, 11, 12, 13, 14, 15, 16, 17, 18};
inline constexpr int kStandardBaseIndex = 19;

// An add-on package.
inline constexpr uint32_t kManifestEntry = 0;
inline constexpr int kAddOnBaseIndex = 1;

// A data set, from its base index.
inline constexpr int kTitlePictureOffset = 0;
inline constexpr int kCreditOffset = 1;
inline constexpr int kFirstStageOffset = 2;
inline constexpr int kEntriesPerStage = 4;

// The four entries of a stage, in this order.
enum StageEntry { stagePicture, startMessage, clearMessage, pictureMessage };

// Entry `part` of stage n (from 0) of the data set at base.
constexpr int64_t stageEntry(int base, int stage, StageEntry part)
{
    return int64_t{base} + kFirstStageOffset + int64_t{kEntriesPerStage} * stage + part;
}

// The entry count of a data set of `stages` stages at base.
constexpr uint32_t dataSetEntryCount(int base, uint32_t stages)
{
    return static_cast<uint32_t>(base + kFirstStageOffset) + kEntriesPerStage * stages;
}

// Whether an archive of `count` entries holds whole stages after its data set's
// first two entries, and how many.
constexpr bool holdsWholeStages(int base, uint32_t count)
{
    return count >= dataSetEntryCount(base, 0) && (count - dataSetEntryCount(base, 0)) % kEntriesPerStage == 0;
}
constexpr uint32_t stageCountOf(int base, uint32_t count)
{
    return (count - dataSetEntryCount(base, 0)) / kEntriesPerStage;
}

} // namespace content
