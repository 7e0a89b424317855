// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The text of an INI file: "key=value" lines under "[section]" headers, blank
// lines and lines starting with ';' or '#' ignored, spaces around keys and
// values not part of them. Keys are plain data.
#include <charconv>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kerbloom {

using IniSection = std::map<std::string, std::string>;
// Keys before the first [section] belong to the section named "".
using IniSections = std::map<std::string, IniSection>;

struct IniText {
    IniSections sections;
    // Lines (from 1) that were skipped: neither blank, a comment, a header nor
    // a key with its value, or a key already given in its section (the first
    // one stays).
    std::vector<int> damagedLines;

    static IniText parse(std::string_view text);
    // The text parse() reads back as sections. An entry it could not (a line
    // break in it, a key that would read as a comment or a header, spaces
    // around it) is left out and its key added to leftOut.
    static std::string render(const IniSections& sections, std::vector<std::string>& leftOut);
};

// A value that is a whole number from low to high and nothing else; nullopt
// for any other text (spaces, a fraction, a number beyond the type).
template <typename Number>
std::optional<Number> wholeNumber(std::string_view text, Number low, Number high)
{
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || number < low || number > high)
        return std::nullopt;
    return number;
}

} // namespace kerbloom
