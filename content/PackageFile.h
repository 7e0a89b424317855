// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// An add-on package is a file whose name ends in this extension, in either
// letter case: the game lists such files, the maker proposes and opens them.
namespace content {

inline constexpr const char* kPackageExtension = "ZUDA";

} // namespace content
