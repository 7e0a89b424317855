#pragma once
// A texture on an SDL renderer whose texels are also kept in memory, so that
// it can be locked and written, and brought back after a device reset.
#include <cstdint>
#include <vector>

#include "shell/Device.h"
#include "shell/SdlHandles.h"

namespace tovi::dx {

class SdlDevice;

class SdlTexture : public LockableTexture {
public:
    // Texels start as transparent black. Throws tovi::dx::Exception.
    SdlTexture(SdlDevice& device, int width, int height);
    ~SdlTexture() override;
    SdlTexture(const SdlTexture&) = delete;
    SdlTexture& operator=(const SdlTexture&) = delete;

    int width() const override { return width_; }
    int height() const override { return height_; }
    Result lock(const Rect* rect, LockedRect& out) override;
    void unlock() override;

    // Replaces all texels (ARGB rows of `pitch` bytes) and uploads them.
    void assign(const void* argb, int pitch);
    // Makes the renderer's texture again from the kept texels.
    void restore();
    SDL_Texture* handle() const { return texture_.get(); }
    // Every texel is opaque (known for assigned pictures, not for locked ones).
    bool opaque() const { return opaque_; }

private:
    void upload();

    SdlDevice& device_;
    int width_;
    int height_;
    std::vector<uint32_t> texels_;
    TextureHandle texture_;
    bool locked_ = false;
    bool opaque_ = false;
};

} // namespace tovi::dx
