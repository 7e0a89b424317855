// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "content/Manifest.h"

#include "support/DataStream.h"

namespace content {
namespace {

void append(std::vector<uint8_t>& out, const std::string& text)
{
    // Writes the bytes and then one NUL, the form ManifestReader reads back string by string.
    out.insert(out.end(), text.begin(), text.end());
    out.push_back(0);
}

} // namespace

std::vector<uint8_t> Manifest::encode() const
{
    std::vector<uint8_t> out;
    append(out, passwordField);
    append(out, titleName);
    for (const std::string& name : stageNames)
        append(out, name);
    return out;
}

ManifestReader::ManifestReader(std::vector<uint8_t> entry) : stream_(std::move(entry))
{
    // A limit one above the whole entry's size can never cut the field short, however long the
    // verifier is.
    passwordField_ = next(stream_.size() + 1);
}

std::string ManifestReader::nextName()
{
    return next(kNameLimit);
}

std::string ManifestReader::next(uint32_t max)
{
    std::vector<char> buffer(static_cast<size_t>(max) + 1, '\0');
    // The string takes the returned length, not the position of the buffer's first zero byte.
    const uint32_t length = tovi::readString(stream_, buffer.data(), max);
    return std::string(buffer.data(), length);
}

} // namespace content
