// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Preview files for reviewers: the atlas, every picture and sound as
// ordinary files, the texts in UTF-8, and a contact sheet of the atlas.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/stdgen/StandardContent.h"

namespace stdgen {

// A PNG showing every atlas record outlined, numbered and named.
std::vector<uint8_t> contactSheet(const std::vector<uint8_t>& atlasPng);

void writePreview(const StandardContent& content, const std::string& directory);

} // namespace stdgen
