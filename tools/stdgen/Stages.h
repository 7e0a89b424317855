// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The stages of the standard data set: a painter for each picture and its
// three messages (UTF-8, lines separated by '\n').
#include <string_view>
#include <vector>

#include "tools/stdgen/Scenery.h"

namespace stdgen {

struct StagePlan {
    std::string_view name;  // file name stem of the preview
    std::string_view about; // one line for reviewers
    void (*paint)(Scenery&);
    std::string_view start;
    std::string_view clear;
    std::string_view picture;
};

const std::vector<StagePlan>& standardStages();

} // namespace stdgen
