// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Picture names of a package, made unique: a name already taken becomes
// stem_N.ext with the smallest free N (0, 1, …). Names compare byte for byte,
// so letter case matters.
#include <set>
#include <string>
#include <unordered_map>

namespace maker {

class UniqueNameSet {
public:
    UniqueNameSet() = default;
    // Starts with a name that is kept as it is (the title picture's).
    explicit UniqueNameSet(const std::string& first) { names_.insert(first); }

    // The name itself when it is free, else its first free variant; either way
    // it is taken from now on.
    std::string add(const std::string& name);

private:
    std::set<std::string> names_;
    // Per name asked for, the N its next variant tries first: every N below
    // it is taken, so many stages sharing a name cost linear time.
    std::unordered_map<std::string, unsigned> nextVariant_;
};

} // namespace maker
