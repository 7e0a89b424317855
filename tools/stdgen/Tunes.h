// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The seven music loops, in the order of sound slots 11 to 17.
#include <vector>

#include "tools/stdgen/Music.h"

namespace stdgen {

const std::vector<Tune>& standardTunes();

} // namespace stdgen
