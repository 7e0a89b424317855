// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Everything the standard archive holds, generated from fixed seeds, and the
// two ways it leaves the tool: the archive itself and the preview files.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace stdgen {

struct GeneratedFile {
    std::string name; // preview file name
    std::vector<uint8_t> bytes;
};

struct StageContent {
    GeneratedFile picture;
    std::array<std::string, 3> messages; // start, clear, picture: CP932, CR LF, NUL-terminated
};

struct StandardContent {
    std::vector<uint8_t> atlas;        // entry 0
    std::vector<GeneratedFile> sounds; // entries 1 to 18
    GeneratedFile titlePicture;        // entry 19
    std::string credit;                // entry 20
    std::vector<StageContent> stages;  // entries 21 on, four each
};

StandardContent generateContent();
// The picture of one standard stage (as generateContent paints it).
GeneratedFile stagePicture(size_t index);

// The archive's entry count for a number of stages.
uint32_t archiveEntryCount(size_t stages);
std::vector<uint8_t> buildArchive(const StandardContent& content);

} // namespace stdgen
