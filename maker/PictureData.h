#pragma once
// A picture file made ready for a package entry: checked to be a 640 x 480
// picture of 24 bits per pixel; a BMP file re-encoded as PNG, PNG and JPEG
// files taken byte for byte.
#include <cstdint>
#include <string>
#include <vector>

namespace maker {

struct PictureData {
    std::vector<uint8_t> bytes;
    uint8_t subtype = 0; // 0 PNG data, 1 JPEG data

    static constexpr int kWidth = 640;
    static constexpr int kHeight = 480;

    // Throws Error "不明なフォーマットのデータです。" for an extension other
    // than .bmp, .png, .jpg and .jpeg, PictureLoadError when the file cannot be
    // read or decoded, Error with the size or depth message otherwise.
    static PictureData fromFile(const std::string& path);
};

} // namespace maker
