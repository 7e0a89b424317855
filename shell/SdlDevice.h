#pragma once
// The drawing interface on an SDL renderer: on a window (accelerated where
// available, software otherwise, vsync on) or headless on a surface in memory
// with the software renderer.
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "shell/Device.h"
#include "shell/SdlHandles.h"

namespace tovi::dx {

class SdlTexture;

class SdlDevice : public Device {
public:
    // Throws tovi::dx::Exception "デバイスの作成に失敗" when no renderer can be made.
    SdlDevice(SDL_Window* window, bool softwareOnly);
    // Headless: a software renderer drawing into a width x height surface.
    static std::unique_ptr<SdlDevice> offscreen(int width, int height);
    ~SdlDevice() override;
    SdlDevice(const SdlDevice&) = delete;
    SdlDevice& operator=(const SdlDevice&) = delete;

    void clear(Colour colour) override;
    Result beginScene() override;
    Result endScene() override;
    Result createTextureFromMemory(const uint8_t* bytes, size_t size, std::unique_ptr<Texture>& out) override;
    std::unique_ptr<LockableTexture> createLockableTexture(int width, int height) override;
    std::unique_ptr<SpriteBatch> createSpriteBatch() override;
    std::unique_ptr<Font> createFont(const FontDescription& description) override;

    SDL_Renderer* renderer() const { return renderer_.get(); }

    // Where the game area lies in the output: at `top` pixels below the top
    // of the window (the menu strip) or letter-boxed over the whole output.
    void placeGameArea(int width, int height, int top, bool letterBox);
    // Drawing coordinates: the game area, or the whole output.
    void selectGameArea();
    void selectWholeOutput();

    void present();
    // Brings the textures back after the renderer lost them; their pixels
    // are kept in memory, as textures of a managed pool are.
    void restoreTextures();

    // The game area's pixels as drawn (letter-boxed: at output size).
    struct Pixels {
        int width = 0;
        int height = 0;
        std::vector<uint32_t> argb; // row by row
        uint32_t at(int x, int y) const { return argb[static_cast<size_t>(y) * width + x]; }
    };
    Pixels readPixels();
    // Saves the game area as a PNG; false on failure.
    bool savePng(const std::string& path);

    // Used by the textures to follow the device's resets.
    void attach(SdlTexture* texture);
    void detach(SdlTexture* texture);

private:
    SdlDevice() = default;

    // Declared first so that it outlives the renderer drawing into it.
    SurfaceHandle surface_; // headless target
    RendererHandle renderer_;
    std::set<SdlTexture*> textures_;
    int gameWidth_ = 0;
    int gameHeight_ = 0;
    int gameTop_ = 0;
    bool letterBox_ = false;
};

} // namespace tovi::dx
