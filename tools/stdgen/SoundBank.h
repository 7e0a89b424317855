// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The 18 sounds of the standard archive as WAV files, in entry order 1 to 18.
#include <vector>

#include "tools/stdgen/StandardContent.h"

namespace stdgen {

std::vector<GeneratedFile> standardSounds();

} // namespace stdgen
