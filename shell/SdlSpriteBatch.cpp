// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/SdlSpriteBatch.h"

#include <cmath>

#include "shell/SdlTexture.h"

namespace tovi::shell {

SdlSpriteBatch::SdlSpriteBatch(SDL_Renderer* renderer) : renderer_(renderer) {}

bool SdlSpriteBatch::begin()
{
    vertices_.clear();
    indices_.clear();
    pending_ = nullptr;
    return true;
}

namespace {

SDL_Color tintOf(Colour colour)
{
    return {static_cast<Uint8>(colour >> 16), static_cast<Uint8>(colour >> 8), static_cast<Uint8>(colour),
            static_cast<Uint8>(colour >> 24)};
}

// Scaled and moved but neither turned nor mirrored.
bool axisAligned(const Matrix& m)
{
    return m.m[0][1] == 0 && m.m[1][0] == 0 && m.m[0][0] > 0 && m.m[1][1] > 0;
}

// The whole number the source is enlarged by to fill the target, else 0.
int wholeFactor(const SDL_Rect& from, const SDL_FRect& to)
{
    if (from.w <= 0 || from.h <= 0)
        return 0;
    const float factor = to.w / static_cast<float>(from.w);
    const int whole = static_cast<int>(factor + 0.5f);
    return factor == static_cast<float>(whole) && to.h == static_cast<float>(from.h * whole) ? whole : 0;
}

} // namespace

void SdlSpriteBatch::draw(const Texture& texture, const Rect* source, const Vec3* centre, const Vec3* position,
                          Colour colour)
{
    const Rect src = source ? *source : Rect{0, 0, texture.width(), texture.height()};
    const Vec3 c = centre ? *centre : Vec3{};
    const Vec3 p = position ? *position : Vec3{};
    const auto& sdlTexture = static_cast<const SdlTexture&>(texture);
    SDL_Texture* handle = sdlTexture.handle();
    const SDL_Color tint = tintOf(colour);
    if (axisAligned(transform_)) {
        // A plain copy: exact texel edges (the software renderer's own
        // rectangle shortcut for geometry loses a texel row and column).
        flush();
        pending_ = nullptr;
        const Vec3 a = transform_.apply({p.x - c.x, p.y - c.y, p.z});
        const Vec3 b = transform_.apply({p.x - c.x + src.width(), p.y - c.y + src.height(), p.z});
        SDL_Rect from{src.left, src.top, src.width(), src.height()};
        SDL_FRect to{a.x, a.y, b.x - a.x, b.y - a.y};
        const int factor = wholeFactor(from, to);
        if (factor > 0) {
            // Texels a whole number of pixels wide start on a pixel edge, where
            // the software renderer puts them anyway: from half a pixel, the
            // GPU's first row and column sample the atlas outside the sprite.
            to.x = std::trunc(to.x);
            to.y = std::trunc(to.y);
        }
        if (factor > 1) {
            if (SDL_Texture* big = const_cast<SdlTexture&>(sdlTexture).magnified(factor)) {
                handle = big;
                from = {from.x * factor, from.y * factor, from.w * factor, from.h * factor};
            }
        }
        SDL_SetTextureColorMod(handle, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(handle, tint.a);
        // Blending an opaque picture changes nothing but costs a full-screen pass.
        SDL_SetTextureBlendMode(handle,
                                sdlTexture.opaque() && tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_RenderCopyF(renderer_, handle, &from, &to);
        return;
    }
    if (handle != pending_) {
        flush();
        pending_ = handle;
        SDL_SetTextureColorMod(handle, 255, 255, 255);
        SDL_SetTextureAlphaMod(handle, 255);
        SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_BLEND);
    }
    const float tw = static_cast<float>(texture.width()), th = static_cast<float>(texture.height());
    const float xs[2] = {0.0f, static_cast<float>(src.width())};
    const float ys[2] = {0.0f, static_cast<float>(src.height())};
    const int first = static_cast<int>(vertices_.size());
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 2; ++i) {
            const Vec3 out = transform_.apply({xs[i] - c.x + p.x, ys[j] - c.y + p.y, p.z});
            vertices_.push_back({{out.x, out.y}, tint, {(src.left + xs[i]) / tw, (src.top + ys[j]) / th}});
        }
    for (int k : {0, 1, 2, 1, 3, 2})
        indices_.push_back(first + k);
}

void SdlSpriteBatch::flush()
{
    if (pending_ && !indices_.empty())
        SDL_RenderGeometry(renderer_, pending_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                           static_cast<int>(indices_.size()));
    vertices_.clear();
    indices_.clear();
}

bool SdlSpriteBatch::end()
{
    flush();
    pending_ = nullptr;
    return true;
}

} // namespace tovi::shell
