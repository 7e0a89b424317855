// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Small archives laid out as the game reads them, written to a temporary
// folder: atlas, 18 sounds and a data set of a few stages.
#include <cstdint>
#include <string>
#include <vector>

namespace kerbloom::test {

// A valid RGBA PNG of the given size (all texels transparent).
std::vector<uint8_t> pngBytes(int width, int height);
// A short silent WAV file.
std::vector<uint8_t> wavBytes();

struct StageTexts {
    std::string start; // CP932, stored with its terminating zero
    std::string clear;
    std::string picture;
};

struct DataSet {
    std::string credit = "Test credit";
    std::vector<StageTexts> stages;
    bool brokenTitlePicture = false;  // a picture entry that is no image
    bool brokenStartTexts = false;    // start messages stored as picture entries
    bool brokenStagePictures = false; // stage picture entries that are no image
};

// The standard archive: entries 0 to 18, then the data set from entry 19.
void writeStandardArchive(const std::string& path, const DataSet& data);
// An add-on package: entry 0 the edit password, the data set from entry 1.
void writeAddOnArchive(const std::string& path, const DataSet& data);

} // namespace kerbloom::test
