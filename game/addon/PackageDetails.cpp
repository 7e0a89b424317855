// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/addon/PackageDetails.h"

#include <algorithm>

#include "content/EntryLayout.h"
#include "support/Air.h"
#include "support/Cp932.h"
#include "support/Error.h"
#include "support/FileStream.h"

namespace kerbloom {

PackageDetails PackageDetails::read(const std::string& path)
{
    PackageDetails details;
    try {
        const tovi::Air package(std::make_unique<tovi::FileReadStream>(path));
        const int64_t count = package.count();
        const uint32_t title = content::kAddOnBaseIndex;
        const uint32_t credit = title + 1;
        if (credit >= count)
            return details;
        details.titlePicture = package.read(title, true);
        const std::vector<uint8_t> text = package.read(credit);
        const std::string cp932(text.begin(), std::find(text.begin(), text.end(), uint8_t{0}));
        details.author = tovi::cp932ToUtf8ForDisplay(cp932);
        while (content::stageEntry(content::kAddOnBaseIndex, details.stages, content::pictureMessage) < count)
            ++details.stages;
        details.readable = true;
    } catch (const tovi::Error&) {
        details = PackageDetails{};
    }
    return details;
}

} // namespace kerbloom
