// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Entry 0 of a package: NUL-terminated strings one after the other — the edit
// password field, the title picture's name, then one picture name per stage.
// All strings are the CP932 bytes stored in the package.
#include <cstdint>
#include <string>
#include <vector>

#include "support/MemStream.h"

namespace content {

struct Manifest {
    std::string passwordField; // empty, or a password verifier
    std::string titleName;
    std::vector<std::string> stageNames;

    std::vector<uint8_t> encode() const;
};

// Reads a stored manifest string by string. A missing string reads as empty.
class ManifestReader {
public:
    // How much of a picture name is read, as packages have always been read:
    // the rest of a longer name is read as the next name.
    static constexpr uint32_t kNameLimit = 260;

    // Reads the password field whole, whatever its length: a verifier is long.
    explicit ManifestReader(std::vector<uint8_t> entry);

    const std::string& passwordField() const { return passwordField_; }
    // The next picture name: the title's first, then each stage's.
    std::string nextName();

private:
    std::string next(uint32_t max);

    tovi::MemReadStream stream_;
    std::string passwordField_;
};

} // namespace content
