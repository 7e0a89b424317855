#pragma once
// Entry 0 of a package: NUL-terminated strings one after the other — the edit
// password field, the title picture's name, then one picture name per stage.
// All strings are the CP932 bytes stored in the package.
#include <cstdint>
#include <string>
#include <vector>

namespace maker {

struct Manifest {
    std::string passwordField; // empty, or a password verifier
    std::string titleName;
    std::vector<std::string> stageNames;

    std::vector<uint8_t> encode() const;
};

} // namespace maker
