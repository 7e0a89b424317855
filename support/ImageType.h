// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Picture formats recognised by a file name's extension.
#include <string>

namespace tovi {

enum ImageType : int {
    kUnknownImage = 0,
    kBmpImage = 1,
    kPngImage = 2,
    kJpegImage = 3,
    kTiffImage = 4,
    kGifImage = 5,
};

// The format of path by the extension of its last component, letter case
// ignored; kUnknownImage for any other extension or none. Errors of forming
// the full path (FileError) pass through.
ImageType imageTypeOf(const std::string& path);

} // namespace tovi
