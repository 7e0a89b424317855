// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Finds font files through fontconfig.
#include <string>

namespace tovi::shell {

// The file of the installed face whose family is exactly `family` (letter
// case ignored); empty when fontconfig only offers a fallback for it.
std::string findFontFile(const std::string& family);

} // namespace tovi::shell
