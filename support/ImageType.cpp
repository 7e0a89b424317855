// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/ImageType.h"

#include <algorithm>
#include <map>

#include "support/File.h"

namespace tovi {
namespace {

const std::map<std::string, ImageType>& extensionTable()
{
    static const std::map<std::string, ImageType> table = {
        {".bmp", kBmpImage},  {".png", kPngImage},   {".jpg", kJpegImage}, {".jpeg", kJpegImage},
        {".tif", kTiffImage}, {".tiff", kTiffImage}, {".gif", kGifImage},
    };
    return table;
}

// Extension of the last path component with its dot, or empty.
std::string extensionOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    const size_t dot = path.rfind('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return {};
    return path.substr(dot);
}

} // namespace

ImageType imageTypeOf(const std::string& path)
{
    std::string extension = extensionOf(File(path).path());
    // Only ASCII letters change: the bytes of multibyte UTF-8 characters are all
    // above 0x7F and stay as they are.
    std::transform(extension.begin(), extension.end(), extension.begin(), [](unsigned char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : static_cast<char>(c);
    });
    const auto found = extensionTable().find(extension);
    return found == extensionTable().end() ? kUnknownImage : found->second;
}

} // namespace tovi
