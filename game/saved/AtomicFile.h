// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Replacing a small file so that a reader finds either the old or the new
// content, never a mix, even when the machine stops half-way.
#include <sys/types.h>

#include <string>
#include <string_view>

namespace kerbloom {

// A file the game makes can be read by the player's own tools.
constexpr mode_t kNewFileMode = 0644;

// Writes the bytes to a temporary file in the target's folder (created when
// missing) with the given mode, flushes it to the disk and renames it over
// the target. Throws
// std::system_error on any failure; the target is then unchanged and no
// temporary file is left behind.
void writeFileAtomically(const std::string& path, std::string_view bytes, mode_t mode = kNewFileMode);

} // namespace kerbloom
