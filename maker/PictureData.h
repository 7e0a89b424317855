// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A picture file made ready for a package entry: checked to be a 640 x 480
// picture of 24 bits per pixel; a BMP file re-encoded as PNG, PNG and JPEG
// files taken byte for byte.
//
// The file's header is read first: its format, size, depth and colour are
// judged before anything is decoded, and each refusal says what the picture
// is and what it must be. Only a picture whose header passes is decoded
// whole, so that damaged pixels are refused here and not in the game.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "content/Screen.h"
#include "support/ImageHeader.h"

namespace maker {

struct PictureVerdict;

// What is wrong with a picture: the maker's own sentence for the fault, what
// separates it from the path in a message, and what was found and is needed.
struct PictureProblem {
    std::string message;
    std::string beforePath = "\n\n";
    std::string detail;

    bool found() const { return !message.empty(); }
};

struct PictureData {
    std::vector<uint8_t> bytes;
    uint8_t subtype = 0; // 0 PNG data, 1 JPEG data
    tovi::ImageHeader header;

    static constexpr int kWidth = content::kScreenWidth;
    static constexpr int kHeight = content::kScreenHeight;
    static constexpr int kBitsPerPixel = 24;
    // Larger files are refused unread: a 640 x 480 picture never needs this
    // much, and metadata must not swell a package.
    static constexpr uint32_t kMaxFileSize = 8u << 20;

    // field names the picture in messages ("ステージ2の画像"); without one
    // the messages start with the maker's sentence. Throws PictureRefused for
    // a picture that does not suit, Error for a file of another kind, or
    // PictureLoadError when the file cannot be read or decoded.
    static PictureData fromFile(const std::string& path, const std::string& field = {});

    // What is wrong with a picture of this header; nothing found when it suits.
    static PictureProblem problemOf(const tovi::ImageHeader& header);
    // The picture's format, size and depth in words, for showing a verdict.
    static std::string describe(const tovi::ImageHeader& header);

    // Decodes a picture as a package stores it to its end; PictureLoadError,
    // whose cause says what is wrong, when the decoder fails or warns.
    static void checkStored(const std::vector<uint8_t>& bytes, const std::string& field);

    // fromFile's verdict in one sentence, never throwing.
    static PictureVerdict judge(const std::string& path);
};

struct PictureVerdict {
    std::optional<PictureData> picture; // when it suits
    std::string text;                   // what it is, or what is wrong with it
    // Refused for its size, depth, file size or format, which fitting it to
    // 640 x 480 mends; not for damage or an unreadable file.
    bool fittable = false;
};

} // namespace maker
