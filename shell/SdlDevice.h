// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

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
#include "shell/GameArea.h"
#include "shell/SdlHandles.h"

namespace tovi::shell {

class SdlTexture;

// A PNG or JPEG picture as an ARGB surface; null for anything else or a
// picture larger than a texture may be.
SurfaceHandle decodePicture(const uint8_t* bytes, size_t size);

class SdlDevice : public Device {
public:
    // Throws tovi::shell::Exception "デバイスの作成に失敗" when no renderer can be made.
    SdlDevice(SDL_Window* window, bool softwareOnly);
    // Headless: a software renderer drawing into a width x height surface.
    static std::unique_ptr<SdlDevice> offscreen(int width, int height);
    ~SdlDevice() override;
    SdlDevice(const SdlDevice&) = delete;
    SdlDevice& operator=(const SdlDevice&) = delete;

    void clear(Colour colour) override;
    bool beginScene() override;
    bool endScene() override;
    bool createTextureFromMemory(const uint8_t* bytes, size_t size, std::unique_ptr<Texture>& out) override;
    std::unique_ptr<LockableTexture> createLockableTexture(int width, int height) override;
    std::unique_ptr<SpriteBatch> createSpriteBatch() override;
    std::unique_ptr<Font> createFont(const FontDescription& description) override;

    SDL_Renderer* renderer() const { return renderer_.get(); }

    // The game draws a width x height picture, shown as large as fits below
    // a strip of stripUnits desktop units (the window's menu bar; 0 for
    // none), centred and letter-boxed. Where it lies follows the output's
    // real size, checked whenever the game area is selected.
    void placeGameArea(int width, int height, int stripUnits);
    // Drawing coordinates: the game area (game pixels), or the whole output
    // in desktop units.
    void selectGameArea();
    void selectWholeOutput();
    // Shows a scaled game picture in its place, the bars black; before
    // anything is drawn over the whole output.
    void compose();
    const GameArea& gameArea() const { return area_; }
    // Output pixels per desktop unit (above 1 on a scaled, HiDPI desktop).
    float pixelScale() const { return pixelScale_; }
    // A point in the window's desktop units in game pixels.
    void toGame(int& x, int& y) const;

    void present();
    // Brings the textures back after the renderer lost them; their pixels
    // are kept in memory, as textures of a managed pool are.
    void restoreTextures();

    // The game's picture as drawn, at the game's own size.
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
    static RendererHandle cheapestRenderer(SDL_Window* window);
    static RendererHandle softwareRenderer(SDL_Window* window);
    void refreshLayout();
    bool scaled() const { return backBuffer_ != nullptr && !area_.unscaled(gameWidth_, gameHeight_); }

    // Declared first so that it outlives the renderer drawing into it.
    SurfaceHandle surface_; // headless target
    RendererHandle renderer_;
    SDL_Window* window_ = nullptr; // null when headless
    std::set<SdlTexture*> textures_;
    int gameWidth_ = 0;
    int gameHeight_ = 0;
    int stripUnits_ = 0;
    int outputWidth_ = 0;
    int outputHeight_ = 0;
    int windowWidth_ = 0;
    float pixelScale_ = 1;
    GameArea area_;
    // The game is drawn here when its area is scaled, then shown scaled as
    // one picture: sprites, text and dialogs keep their proportions. Declared
    // after the renderer, so that it goes first.
    TextureHandle backBuffer_;
};

} // namespace tovi::shell
