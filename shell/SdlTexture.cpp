// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/SdlTexture.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "shell/SdlDevice.h"
#include "support/Error.h"

namespace tovi::shell {

// Texels start zero-filled and restore uploads them; the texture registers with the device only
// after creation succeeded, so a throwing constructor leaves nothing attached.
SdlTexture::SdlTexture(SdlDevice& device, int width, int height)
    : device_(device), width_(width), height_(height), texels_(static_cast<size_t>(width) * height, 0u)
{
    restore();
    if (texture_ == nullptr)
        throw Exception("テクスチャの作成に失敗");
    device_.attach(this);
}

SdlTexture::~SdlTexture()
{
    // Removes this texture from the device's set so restoreTextures no longer reaches it.
    device_.detach(this);
}

void SdlTexture::restore()
{
    // The magnified copy is dropped and rebuilt from the texels on its next use.
    magnified_.reset();
    texture_.reset(); // the old one goes before its replacement is made
    texture_.reset(
        SDL_CreateTexture(device_.renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width_, height_));
    // On failure texture_ stays null and handle() returns null; the kept texels remain for a later
    // restore.
    if (texture_ == nullptr)
        return;
    // Sprites blend source-alpha over destination; magnified texels stay sharp.
    SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeNearest);
    upload();
}

void SdlTexture::upload()
{
    revised();
    // Any texel change marks the magnified copy for rebuilding; with no texture_ the upload itself
    // is skipped.
    magnifiedStale_ = true;
    if (texture_)
        SDL_UpdateTexture(texture_.get(), nullptr, texels_.data(), width_ * 4);
}

SDL_Texture* SdlTexture::magnified(int factor)
{
    // A different factor discards the old copy: drawing at 2 then 3 rebuilds it.
    if (factor != magnifiedFactor_)
        magnified_.reset();
    if (!magnified_) {
        magnified_.reset(SDL_CreateTexture(device_.renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                           width_ * factor, height_ * factor));
        if (!magnified_)
            return nullptr;
        SDL_SetTextureBlendMode(magnified_.get(), SDL_BLENDMODE_BLEND);
        magnifiedFactor_ = factor;
        magnifiedStale_ = true;
    }
    if (magnifiedStale_) {
        const int wide = width_ * factor;
        std::vector<uint32_t> big(static_cast<size_t>(wide) * height_ * factor);
        for (int y = 0; y < height_ * factor; ++y) {
            // Nearest enlargement by integer division: at factor 3, output row 5 reads texel row 1
            // and output column 7 reads texel 2.
            const uint32_t* row = texels_.data() + static_cast<size_t>(y / factor) * width_;
            uint32_t* out = big.data() + static_cast<size_t>(y) * wide;
            for (int x = 0; x < wide; ++x)
                out[x] = row[x / factor];
        }
        SDL_UpdateTexture(magnified_.get(), nullptr, big.data(), wide * 4);
        magnifiedStale_ = false;
    }
    return magnified_.get();
}

bool SdlTexture::lock(const Rect* rect, LockedRect& out)
{
    const Rect whole{0, 0, width_, height_};
    const Rect r = rect ? *rect : whole;
    // Refuses a second lock and rectangles outside the texture or inverted; an empty rectangle
    // (left equal to right) is accepted.
    if (locked_ || r.left < 0 || r.top < 0 || r.right > width_ || r.bottom > height_ || r.left > r.right ||
        r.top > r.bottom)
        return false;
    locked_ = true;
    // Written texels may be transparent, so the texture is no longer known to be opaque.
    opaque_ = false;
    out.bits = reinterpret_cast<uint8_t*>(texels_.data() + static_cast<size_t>(r.top) * width_ + r.left);
    // The pitch is the whole row, since texels are kept contiguous row by row; bits points at the
    // rectangle's top-left texel.
    out.pitch = width_ * 4;
    return true;
}

void SdlTexture::unlock()
{
    if (!locked_)
        return;
    locked_ = false;
    // The whole texture is uploaded, not only the locked rectangle.
    upload();
}

void SdlTexture::assign(const void* argb, int pitch)
{
    const auto* src = static_cast<const uint8_t*>(argb);
    // pitch may exceed width*4 (padded rows); only width*4 bytes of each row are copied, and the
    // source must hold height rows.
    for (int y = 0; y < height_; ++y)
        std::memcpy(texels_.data() + static_cast<size_t>(y) * width_, src + static_cast<size_t>(y) * pitch,
                    static_cast<size_t>(width_) * 4);
    // Opaque only when every alpha byte is 0xFF; the sprite batch then copies it without blending.
    opaque_ = std::all_of(texels_.begin(), texels_.end(), [](uint32_t t) { return (t >> 24) == 0xFF; });
    upload();
}

} // namespace tovi::shell
