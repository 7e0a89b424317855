// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Reads arbitrary bytes as a hand-edited settings, progress or records file:
// whatever it holds, what was read is written back so that it reads back the
// same, the settings taken from it stay in their ranges and every record
// taken from it is one a stage could have made.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/saved/IniText.h"
#include "game/saved/Records.h"
#include "game/saved/Settings.h"

namespace {

// A section without keys is not written.
kerbloom::IniSections withoutEmptySections(kerbloom::IniSections sections)
{
    std::erase_if(sections, [](const auto& section) { return section.second.empty(); });
    return sections;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const kerbloom::IniText read =
        kerbloom::IniText::parse(std::string_view(reinterpret_cast<const char*>(data), size));
    std::vector<std::string> leftOut;
    const std::string written = kerbloom::IniText::render(read.sections, leftOut);
    const kerbloom::IniText again = kerbloom::IniText::parse(written);
    if (!leftOut.empty() || !again.damagedLines.empty() ||
        withoutEmptySections(again.sections) != withoutEmptySections(read.sections))
        std::abort();
    const kerbloom::Settings settings = kerbloom::Settings::from(read.sections);
    if (settings.windowScale < 1 || settings.windowScale > kerbloom::Settings::kLargestWindowScale ||
        settings.musicVolume < 0 || settings.musicVolume > kerbloom::Settings::kVolumeSteps ||
        settings.effectVolume < 0 || settings.effectVolume > kerbloom::Settings::kVolumeSteps)
        std::abort();
    const kerbloom::Records records = kerbloom::Records::from(read.sections);
    for (const auto& [dataSet, stages] : records.all())
        for (const auto& [stage, record] : stages)
            if (dataSet.empty() || stage < 0 || record.timeMs == 0 || record.shotsOnCover > record.shotsFired ||
                record.accuracyPercent() < 0 || record.accuracyPercent() > 100)
                std::abort();
    return 0;
}
