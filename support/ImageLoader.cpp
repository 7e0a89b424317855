// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/ImageLoader.h"

#include "support/DataStream.h"
#include "support/Error.h"
#include "support/ImageHeader.h"

namespace tovi {

// The size limits start at kMaxImageSide on both sides and stay there until limitSize changes
// them.
ImageLoader::ImageLoader(DataReadStream& stream) : stream_(stream), maxWidth_(kMaxImageSide), maxHeight_(kMaxImageSide)
{
}

void ImageLoader::limitSize(int32_t maxWidth, int32_t maxHeight)
{
    maxWidth_ = maxWidth;
    maxHeight_ = maxHeight;
}

void ImageLoader::checkDeclaredSize(int64_t width, int64_t height) const
{
    // Negative sides are allowed, since a BMP gives a top-down picture a negative height, so each
    // side must lie in -max … max. With a limit of 1000, a height of -1000 passes and -1001 is
    // refused. The values are cast to int32_t only for the error report.
    if (width > maxWidth_ || height > maxHeight_ || width < -int64_t{maxWidth_} || height < -int64_t{maxHeight_})
        throw ImageError(ImageError::BadSize, static_cast<int32_t>(width), static_cast<int32_t>(height));
}

void ImageLoader::noteWarning(ImageDamage damage, const std::string& text)
{
    // A later warning, or one with no damage, never replaces the first real one.
    if (warning_.damage == ImageDamage::None && damage != ImageDamage::None)
        warning_ = {damage, text};
}

DataReadStream& ImageLoader::stream()
{
    // Every decoder reaches the stream through this, so a closed stream fails before any byte is
    // read.
    if (!stream_.isOpen())
        throw StreamError(StreamError::NotOpen);
    return stream_;
}

} // namespace tovi
