// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Add-on packages for tests: built by the maker's core from generated
// pictures, or written entry by entry, and damaged on purpose.
#include <cstdint>
#include <string>
#include <vector>

#include "support/Random.h"

namespace kerbloom::test {

class PackageFiles {
public:
    explicit PackageFiles(std::string folder);

    // A package as the maker builds it; author and password are UTF-8.
    std::string build(const std::string& name, const std::string& password = {}, int stages = 1,
                      const std::string& author = "作者");

    struct Entry {
        uint8_t type = 0; // 0 data, 1 picture
        uint8_t subtype = 0;
        std::vector<uint8_t> bytes;
    };
    // An archive of exactly these entries.
    std::string raw(const std::string& name, const std::vector<Entry>& entries);
    // A CP932 text with its zero byte.
    static Entry text(const std::string& cp932);
    static Entry picture(const std::vector<uint8_t>& bytes) { return {1, 0, bytes}; }
    // A 640 x 480 PNG file's bytes.
    static std::vector<uint8_t> pngPicture();

    // Changes the last stored byte of an entry, which its check byte always
    // catches.
    static void damageEntry(const std::string& path, uint32_t index);
    static void truncate(const std::string& path, uint32_t size);

private:
    std::string folder_;
    std::string picturePath_;
    tovi::Random random_;
};

// Whether this process holds the file open.
bool isOpen(const std::string& path);

} // namespace kerbloom::test
