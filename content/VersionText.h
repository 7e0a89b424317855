// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What both programs say for --version: name, version, copyright and licence.
#include <string>

namespace content {

std::string versionText(const std::string& program);
// The project's version alone, as replays name the program that made them.
std::string versionNumber();

} // namespace content
