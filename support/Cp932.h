// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Conversion between the program's UTF-8 strings and the CP932 bytes stored in
// archives.
#include <optional>
#include <string>

namespace tovi {

// CP932 bytes to UTF-8; a byte sequence CP932 does not define yields nullopt.
std::optional<std::string> cp932ToUtf8(const std::string& cp932);
// CP932 bytes to UTF-8 for display: each byte CP932 does not define becomes
// U+FFFD, so one bad character never hides the rest of a text.
std::string cp932ToUtf8ForDisplay(const std::string& cp932);
// UTF-8 to CP932; a character CP932 cannot hold yields nullopt.
std::optional<std::string> utf8ToCp932(const std::string& utf8);

} // namespace tovi
