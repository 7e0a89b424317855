// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/ImageFormat.h"

#include <algorithm>
#include <map>

#include "support/File.h"

namespace tovi {
namespace {

const std::map<std::string, ImageFormat>& extensionTable()
{
    static const std::map<std::string, ImageFormat> table = {
        {".bmp", ImageFormat::Bmp},   {".png", ImageFormat::Png},  {".jpg", ImageFormat::Jpeg},
        {".jpeg", ImageFormat::Jpeg}, {".tif", ImageFormat::Tiff}, {".tiff", ImageFormat::Tiff},
        {".gif", ImageFormat::Gif},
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

ImageFormat imageFormatByExtension(const std::string& path)
{
    std::string extension = extensionOf(File(path).path());
    // Only ASCII letters change: the bytes of multibyte UTF-8 characters are all
    // above 0x7F and stay as they are.
    std::transform(extension.begin(), extension.end(), extension.begin(), [](unsigned char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : static_cast<char>(c);
    });
    const auto found = extensionTable().find(extension);
    return found == extensionTable().end() ? ImageFormat::Unknown : found->second;
}

} // namespace tovi
