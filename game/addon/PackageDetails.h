// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the data selection shows of a package before it is chosen: its title
// picture, its author and how many stages it holds.
#include <cstdint>
#include <string>
#include <vector>

namespace kerbloom {

struct PackageDetails {
    bool readable = false;
    std::vector<uint8_t> titlePicture; // PNG or JPEG as stored
    std::string author;                // UTF-8
    int stages = 0;

    // Reads the package at path; a file that is no readable package gives
    // details that are not readable, never an error.
    static PackageDetails read(const std::string& path);
};

} // namespace kerbloom
