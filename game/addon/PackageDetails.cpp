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
#include "support/StoredPicture.h"

namespace kerbloom {
namespace {

// Whether the game could go through the whole package: every entry passes
// its check byte and unpacks, and every picture decodes cleanly. A package
// that would stop a stage half way is known before it is chosen.
bool everyEntryReads(const tovi::Air& package)
{
    for (uint32_t i = content::kAddOnBaseIndex; i < package.count(); ++i) {
        const bool picture = package.record(i).type == tovi::kPictureEntry;
        const std::vector<uint8_t> bytes = package.read(i, picture);
        if (picture && !tovi::checkStoredPicture(bytes).clean())
            return false;
    }
    return true;
}

} // namespace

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
        details.readable = everyEntryReads(package);
    } catch (const tovi::Error&) {
        details = PackageDetails{};
    }
    return details;
}

} // namespace kerbloom
