// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A texture on an SDL renderer whose texels are also kept in memory, so that
// it can be locked and written, and brought back after a device reset.
#include <cstdint>
#include <vector>

#include "shell/Device.h"
#include "shell/SdlHandles.h"

namespace tovi::shell {

class SdlDevice;

class SdlTexture : public LockableTexture {
public:
    // Texels start as transparent black. Throws tovi::shell::Exception.
    SdlTexture(SdlDevice& device, int width, int height);
    ~SdlTexture() override;
    SdlTexture(const SdlTexture&) = delete;
    SdlTexture& operator=(const SdlTexture&) = delete;

    int width() const override { return width_; }
    int height() const override { return height_; }
    bool lock(const Rect* rect, LockedRect& out) override;
    void unlock() override;

    // Replaces all texels (ARGB rows of `pitch` bytes) and uploads them.
    void assign(const void* argb, int pitch);
    // Makes the renderer's texture again from the kept texels.
    void restore();
    SDL_Texture* handle() const { return texture_.get(); }
    // The texels repeated factor x factor times each, as nearest sampling
    // enlarges them: a texture drawn enlarged every frame (the cover grid)
    // is then only copied, and enlarged again only after its texels change.
    // Null when it cannot be made.
    SDL_Texture* magnified(int factor);
    // Every texel is opaque (known for assigned pictures, not for locked ones).
    bool opaque() const { return opaque_; }

private:
    void upload();

    SdlDevice& device_;
    int width_;
    int height_;
    std::vector<uint32_t> texels_;
    TextureHandle texture_;
    TextureHandle magnified_;
    int magnifiedFactor_ = 0;
    bool magnifiedStale_ = true;
    bool locked_ = false;
    bool opaque_ = false;
};

} // namespace tovi::shell
