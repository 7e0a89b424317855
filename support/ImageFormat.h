// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Picture formats, as a file's signature or its name's extension tells them.
#include <string>

namespace tovi {

// Gif, Tiff and WebP are recognised only to be named.
enum class ImageFormat { Unknown, Bmp, Png, Jpeg, Gif, Tiff, WebP };

// The format of path by the extension of its last component, letter case
// ignored; Unknown for any other extension or none. Errors of forming the
// full path (FileError) pass through.
ImageFormat imageFormatByExtension(const std::string& path);

} // namespace tovi
