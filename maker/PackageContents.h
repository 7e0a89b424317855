// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What reopening a package gives back to the maker: the extracted title
// picture's path, the author and the stage list; also the work of the main
// dialog as a project holds it.
#include <string>
#include <vector>

#include "maker/StageRecord.h"

namespace maker {

struct PackageContents {
    std::string titlePath;
    std::string author;
    std::vector<StageRecord> stages;
    bool operator==(const PackageContents&) const = default;
};

} // namespace maker
