// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "maker/UniqueNameSet.h"

namespace maker {

std::string UniqueNameSet::add(const std::string& name)
{
    std::string unique = name;
    if (names_.contains(unique)) {
        // Only the last dot splits, so "x.tar.gz" becomes "x.tar_0.gz"; a name without a dot gets
        // its suffix at the end.
        const size_t dot = name.rfind('.');
        const std::string stem = dot == std::string::npos ? name : name.substr(0, dot);
        const std::string extension = dot == std::string::npos ? std::string() : name.substr(dot);
        // Keyed by the requested name, the counter resumes past earlier variants: "a.png" added
        // three times yields "a.png", "a_0.png", "a_1.png".
        unsigned& n = nextVariant_[name];
        do
            unique = stem + "_" + std::to_string(n++) + extension;
        while (names_.contains(unique));
    }
    names_.insert(unique);
    return unique;
}

} // namespace maker
