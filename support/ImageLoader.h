// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Base of the picture decoders: each reads one file from a stream positioned at
// its first byte.
#include <cstdint>

namespace tovi {

class DataReadStream;
class Image;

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

protected:
    // ImageError::BadSize when a declared side is beyond the limit.
    void checkDeclaredSize(int64_t width, int64_t height) const;
    // The stream, or StreamError::NotOpen when it is closed.
    DataReadStream& stream();

private:
    DataReadStream& stream_;
    int32_t maxWidth_;
    int32_t maxHeight_;
};

} // namespace tovi
