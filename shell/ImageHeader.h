#pragma once
// Recognises PNG and JPEG files by their signature and reads their size
// from the header, so that only those two decoders ever see a picture and
// oversized pictures are refused before decoding.
#include <cstddef>
#include <cstdint>
#include <optional>

namespace tovi::dx {

enum class ImageFormat { Png, Jpeg };

struct ImageHeader {
    ImageFormat format = ImageFormat::Png;
    int width = 0;
    int height = 0;
};

// Pictures larger than this on either side are refused.
inline constexpr int kMaxImageSide = 4096;

// nullopt when the bytes are neither PNG nor JPEG or the header is cut short.
std::optional<ImageHeader> readImageHeader(const uint8_t* bytes, size_t size);

} // namespace tovi::dx
