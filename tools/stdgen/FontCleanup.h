// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Frees the font caches of Cairo and fontconfig once the last drawing is
// done, so that leak checkers see a clean exit.
namespace stdgen {

// No text may be drawn afterwards.
void releaseFontCaches();

class FontCleanup {
public:
    FontCleanup() = default;
    ~FontCleanup() { releaseFontCaches(); }
    FontCleanup(const FontCleanup&) = delete;
    FontCleanup& operator=(const FontCleanup&) = delete;
};

} // namespace stdgen
