// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Small pictures, sounds and archives made in memory for the shell's tests.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "shell/ArchiveMedia.h"

namespace shelltest {

// A PNG of the given size; pixel(x, y) gives each ARGB texel.
std::vector<uint8_t> makePng(int width, int height, const std::function<uint32_t(int, int)>& pixel);
// A JPEG of the given size in one colour.
std::vector<uint8_t> makeJpeg(int width, int height, uint32_t rgb);
// A mono 16-bit WAV file with a square wave of the given length.
std::vector<uint8_t> makeWav(int milliseconds, int hertz = 440);

struct Entry {
    enum Kind { Data, Picture, Sound } kind;
    std::vector<uint8_t> bytes;
    uint8_t subtype = 0;
};
// An archive of the entries, opened from memory.
std::unique_ptr<tovi::shell::ArchiveMedia> makeArchive(const std::vector<Entry>& entries);

} // namespace shelltest
