// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Base of the picture decoders: each reads one file from a stream positioned at
// its first byte.
#include <cstdint>
#include <string>

namespace tovi {

class DataReadStream;
class Image;

// What a decoder noticed while it went on decoding: a picture with such a
// warning loads, but its pixels are not what was written.
enum class ImageDamage { None, Truncated, BadChecksum, Corrupt };

struct ImageWarning {
    ImageDamage damage = ImageDamage::None;
    std::string text; // the decoder's own words
};

class ImageLoader {
public:
    explicit ImageLoader(DataReadStream& stream);
    virtual ~ImageLoader() = default;
    ImageLoader(const ImageLoader&) = delete;
    ImageLoader& operator=(const ImageLoader&) = delete;

    // Replaces image by the picture.
    virtual void load(Image& image) = 0;

    // Pictures declared larger than this on either side are refused with
    // ImageError::BadSize before anything is allocated or decoded.
    void limitSize(int32_t maxWidth, int32_t maxHeight);

    // The first warning of the last load (a failed PNG load keeps what led
    // to the failure).
    const ImageWarning& warning() const { return warning_; }

protected:
    // Keeps the first warning of a load.
    void noteWarning(ImageDamage damage, const std::string& text);
    // ImageError::BadSize when a declared side is beyond the limit.
    void checkDeclaredSize(int64_t width, int64_t height) const;
    // The stream, or StreamError::NotOpen when it is closed.
    DataReadStream& stream();

private:
    DataReadStream& stream_;
    int32_t maxWidth_;
    int32_t maxHeight_;
    ImageWarning warning_;
};

} // namespace tovi
