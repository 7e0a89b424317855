// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/saved/IniText.h"

namespace kerbloom {
namespace {

// The characters trimmed from both ends of lines, keys, values and section names; the CR is among
// them, so a file with CRLF line ends reads the same as one with LF.
constexpr std::string_view kSpace = " \t\r";

// Drops leading and trailing kSpace characters, e.g. " a=1\r" becomes "a=1"; text made only of
// them gives an empty view.
std::string_view trimmed(std::string_view text)
{
    const size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

bool isComment(std::string_view line)
{
    return line.starts_with(';') || line.starts_with('#');
}

// Only '\n' ends a line; a CR inside a value is kept.
bool readsBackAsItself(std::string_view text)
{
    // True when parse() would give the text back unchanged: no line break, and nothing at either
    // end that trimmed() would strip.
    return text.find('\n') == std::string_view::npos && trimmed(text) == text;
}

bool writableKey(std::string_view key)
{
    // A key with '=' would be split at its first '=' on reading, e.g. key "a=b" with value "c"
    // would read back as key "a" with value "b=c"; a leading ';', '#' or '[' would read as a
    // comment or a header.
    return !key.empty() && readsBackAsItself(key) && !isComment(key) && !key.starts_with('[') &&
           key.find('=') == std::string_view::npos;
}

} // namespace

IniText IniText::parse(std::string_view text)
{
    IniText parsed;
    // The section pointer stays valid while more sections are added, since std::map never moves
    // its elements.
    IniSection* section = &parsed.sections[""];
    int number = 0;
    while (!text.empty()) {
        ++number;
        const size_t end = text.find('\n');
        const std::string_view line = trimmed(text.substr(0, end));
        // The rest after the '\n' is the text for the next round, so a last line without '\n' is
        // still read and a final '\n' adds no extra line.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (line.empty() || isComment(line))
            continue;
        // "[]" names the "" section again, and a repeated header returns to the same section
        // rather than starting a new one.
        if (line.starts_with('[') && line.ends_with(']') && line.size() >= 2) {
            section = &parsed.sections[std::string(trimmed(line.substr(1, line.size() - 2)))];
            continue;
        }
        const size_t equals = line.find('=');
        const std::string_view key = trimmed(line.substr(0, equals));
        // Damaged cases: no '=', an empty key, a '[' line that is no header, or a key already in
        // this section, where emplace keeps the first value and returns false.
        if (equals == std::string_view::npos || key.empty() || line.starts_with('[') ||
            !section->emplace(key, trimmed(line.substr(equals + 1))).second)
            parsed.damagedLines.push_back(number);
    }
    return parsed;
}

std::string IniText::render(const IniSections& sections, std::vector<std::string>& leftOut)
{
    std::string text;
    // An empty section writes nothing, not even its header.
    for (const auto& [name, section] : sections) {
        if (section.empty())
            continue;
        // A bad section name drops all its entries; only "[name]" is reported.
        if (!readsBackAsItself(name)) {
            leftOut.push_back("[" + name + "]");
            continue;
        }
        if (!name.empty()) // "" sorts first: its keys come before any header
            text += "[" + name + "]\n";
        for (const auto& [key, value] : section) {
            if (writableKey(key) && readsBackAsItself(value))
                text += key + "=" + value + "\n";
            else
                leftOut.push_back(key);
        }
    }
    return text;
}

} // namespace kerbloom
