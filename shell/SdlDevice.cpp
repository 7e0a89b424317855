// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/SdlDevice.h"

#include <SDL.h>
#include <SDL_image.h>

#include <iostream>
#include <string>
#include <string_view>

#include "shell/SdlFont.h"
#include "shell/SdlSpriteBatch.h"
#include "shell/SdlTexture.h"
#include "support/Error.h"
#include "support/ImageHeader.h"

namespace tovi::shell {
namespace {

// The message of the Exception thrown when no renderer can be made.
constexpr const char* kDeviceFailed = "デバイスの作成に失敗";
// OpenGL implementations that draw on the processor, as GL_RENDERER names them.
constexpr const char* kProcessorOpenGl[] = {"llvmpipe", "softpipe", "swrast"};

// The OpenGL renderer's own name when it draws on the processor, else empty.
std::string processorOpenGl(SDL_Renderer* renderer)
{
    // Only a renderer whose name starts with "opengl" and that has a current GL context is
    // examined. rfind(…, 0) == 0 is a prefix test.
    SDL_RendererInfo info{};
    if (renderer == nullptr || SDL_GetRendererInfo(renderer, &info) != 0 || info.name == nullptr ||
        std::string_view(info.name).rfind("opengl", 0) != 0 || SDL_GL_GetCurrentContext() == nullptr)
        return {};
    using GetString = const unsigned char* (*)(unsigned int);
    // glGetString is looked up at run time, so no OpenGL library is linked directly.
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned int kGlRenderer = 0x1F01;
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    if (name == nullptr)
        return {};
    const std::string text(reinterpret_cast<const char*>(name));
    // A substring match against the list. The full name is returned for the log.
    for (const char* software : kProcessorOpenGl)
        if (text.find(software) != std::string::npos)
            return text;
    return {};
}

} // namespace

// Only the PNG and JPEG decoders ever see picture bytes: add-on packages are
// anyone's files, and the format-sniffing loader would try a dozen others.
SurfaceHandle decodePicture(const uint8_t* bytes, size_t size)
{
    // Size limits are checked from the header before anything is decoded. The header's format
    // alone chooses the PNG or the JPEG decoder.
    const auto header = readImageHeader(bytes, size);
    if (!header || header->width <= 0 || header->height <= 0 || header->width > kMaxImageSide ||
        header->height > kMaxImageSide)
        return nullptr;
    const StreamHandle rw(SDL_RWFromConstMem(bytes, static_cast<int>(size)));
    if (rw == nullptr)
        return nullptr;
    const SurfaceHandle image(header->format == ImageFormat::Png ? IMG_LoadPNG_RW(rw.get()) : IMG_LoadJPG_RW(rw.get()));
    if (image == nullptr)
        return nullptr;
    // Converted to ARGB8888, the layout SdlTexture::assign is given. A failed conversion gives
    // null.
    return SurfaceHandle(SDL_ConvertSurfaceFormat(image.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

// A null renderer leaves its reason on stderr and makes construction throw.
SdlDevice::SdlDevice(SDL_Window* window, bool softwareOnly) : window_(window)
{
    if (softwareOnly)
        renderer_ = softwareRenderer(window);
    else
        renderer_ = cheapestRenderer(window);
    if (renderer_ == nullptr) {
        std::cerr << "SDL: " << SDL_GetError() << '\n';
        throw Exception(kDeviceFailed);
    }
}

// Mesa's OpenGL on the processor costs this small game several times what
// SDL's own software renderer does (bench/drawing-cost.sh); SDL_RENDER_DRIVER
// still chooses for the user who sets it. Where SDL has no window surface to
// draw on (Wayland), OpenGL is kept.
RendererHandle SdlDevice::cheapestRenderer(SDL_Window* window)
{
    // An empty name, which includes a failed creation, keeps this handle as it is. So does a
    // user-set SDL_RENDER_DRIVER hint.
    RendererHandle accelerated(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    const std::string drawer = processorOpenGl(accelerated.get());
    if (drawer.empty() || SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr)
        return accelerated;
    // The first renderer is destroyed before another is created on the same window.
    accelerated.reset();
    if (RendererHandle software = softwareRenderer(window)) {
        SDL_LogInfo(SDL_LOG_CATEGORY_RENDER,
                    "OpenGL draws on the processor here (%s): drawing with SDL's software renderer instead",
                    drawer.c_str());
        return software;
    }
    // softwareRenderer set this hint to "0". It is reset before OpenGL is created again.
    SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
    SDL_LogInfo(SDL_LOG_CATEGORY_RENDER, "OpenGL draws on the processor here (%s) and is kept: %s", drawer.c_str(),
                SDL_GetError());
    return RendererHandle(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
}

RendererHandle SdlDevice::softwareRenderer(SDL_Window* window)
{
    // Otherwise SDL may present a software window through OpenGL behind our back.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return RendererHandle(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_PRESENTVSYNC));
}

// An offscreen device has no window. The software renderer draws into a 32-bit ARGB surface that
// is width × height, with no menu strip.
std::unique_ptr<SdlDevice> SdlDevice::offscreen(int width, int height)
{
    std::unique_ptr<SdlDevice> device(new SdlDevice());
    device->surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (device->surface_)
        device->renderer_.reset(SDL_CreateSoftwareRenderer(device->surface_.get()));
    if (device->renderer_ == nullptr)
        throw Exception(kDeviceFailed);
    device->placeGameArea(width, height, 0);
    return device;
}

SdlDevice::~SdlDevice() = default;

void SdlDevice::clear(Colour colour)
{
    selectGameArea();
    // Colours are ARGB, alpha in the top byte: 0xFF3366CC gives r 0x33, g 0x66, b 0xCC, a 0xFF.
    SDL_SetRenderDrawColor(renderer(), static_cast<Uint8>(colour >> 16), static_cast<Uint8>(colour >> 8),
                           static_cast<Uint8>(colour), static_cast<Uint8>(colour >> 24));
    SDL_RenderClear(renderer());
}

bool SdlDevice::beginScene()
{
    selectGameArea();
    return true;
}

bool SdlDevice::endScene()
{
    return SDL_RenderFlush(renderer()) == 0;
}

bool SdlDevice::createTextureFromMemory(const uint8_t* bytes, size_t size, std::unique_ptr<Texture>& out)
{
    // `out` is cleared first, so any failure, including an Exception from the texture, leaves it
    // null.
    out.reset();
    const SurfaceHandle image = decodePicture(bytes, size);
    if (image == nullptr)
        return false;
    try {
        auto texture = std::make_unique<SdlTexture>(*this, image->w, image->h);
        texture->assign(image->pixels, image->pitch);
        out = std::move(texture);
    } catch (const Exception&) {
        return false;
    }
    return true;
}

std::unique_ptr<LockableTexture> SdlDevice::createLockableTexture(int width, int height)
{
    return std::make_unique<SdlTexture>(*this, width, height);
}

std::unique_ptr<SpriteBatch> SdlDevice::createSpriteBatch()
{
    return std::make_unique<SdlSpriteBatch>(renderer());
}

std::unique_ptr<Font> SdlDevice::createFont(const FontDescription& description)
{
    return std::make_unique<SdlFont>(*this, description);
}

void SdlDevice::placeGameArea(int width, int height, int stripUnits)
{
    // A new game size drops the back buffer, so that refreshLayout makes one of the new size.
    if (width != gameWidth_ || height != gameHeight_) {
        backBuffer_.reset();
    }
    gameWidth_ = width;
    gameHeight_ = height;
    stripUnits_ = stripUnits;
    // Zero makes the comparison in refreshLayout fail, unless the output itself is zero wide. The
    // layout is therefore redone, picking up a changed strip.
    outputWidth_ = 0; // lays the area out again
    selectGameArea();
}

// The size the output really has, not the one asked of the window system.
void SdlDevice::refreshLayout()
{
    // The renderer would tell the size of its target instead while the back
    // buffer is selected.
    int outputWidth = surface_ ? surface_->w : 0;
    // The surface gives the size offscreen; with a window, SDL's sizes override it.
    int outputHeight = surface_ ? surface_->h : 0;
    int windowWidth = outputWidth, windowHeight = outputHeight;
    if (window_) {
        SDL_GetWindowSizeInPixels(window_, &outputWidth, &outputHeight);
        SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
    }
    // Nothing is redone while the pixel and unit sizes are unchanged.
    if (outputWidth == outputWidth_ && outputHeight == outputHeight_ && windowWidth == windowWidth_)
        return;
    outputWidth_ = outputWidth;
    outputHeight_ = outputHeight;
    windowWidth_ = windowWidth;
    // Pixels per window unit: 2560 pixels over 1280 units gives 2.0. A 20-unit strip then becomes
    // 40 pixels, rounded to the nearest.
    pixelScale_ = windowWidth > 0 ? static_cast<float>(outputWidth) / static_cast<float>(windowWidth) : 1.0f;
    const int strip = static_cast<int>(static_cast<float>(stripUnits_) * pixelScale_ + 0.5f);
    area_ = GameArea::fit(gameWidth_, gameHeight_, outputWidth, outputHeight, strip);
    if (window_)
        SDL_LogInfo(SDL_LOG_CATEGORY_VIDEO, "Window: %dx%d units, %dx%d pixels, game area %dx%d at %d,%d", windowWidth,
                    windowHeight, outputWidth, outputHeight, area_.rect.width(), area_.rect.height(), area_.rect.left,
                    area_.rect.top);
    // A back buffer is made only when the area is scaled and none exists yet. Once made it is kept
    // until the game size changes. No blending means compose copies it opaque.
    if (area_.unscaled(gameWidth_, gameHeight_) || backBuffer_)
        return;
    backBuffer_.reset(
        SDL_CreateTexture(renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, gameWidth_, gameHeight_));
    if (backBuffer_ == nullptr)
        throw Exception(kDeviceFailed);
    SDL_SetTextureBlendMode(backBuffer_.get(), SDL_BLENDMODE_NONE);
}

// The layout is refreshed first. A scaled area is drawn into the back buffer over its whole size,
// and an unscaled one straight into its viewport on the output. The scale is reset because
// selectWholeOutput sets it to pixelScale_.
void SdlDevice::selectGameArea()
{
    refreshLayout();
    SDL_RenderSetScale(renderer(), 1, 1);
    if (scaled()) {
        SDL_SetRenderTarget(renderer(), backBuffer_.get());
        SDL_RenderSetViewport(renderer(), nullptr);
        return;
    }
    SDL_SetRenderTarget(renderer(), nullptr);
    const SDL_Rect area{area_.rect.left, area_.rect.top, area_.rect.width(), area_.rect.height()};
    SDL_RenderSetViewport(renderer(), &area);
}

// The whole output is addressed in window units, through the pixel scale.
void SdlDevice::selectWholeOutput()
{
    SDL_SetRenderTarget(renderer(), nullptr);
    SDL_RenderSetScale(renderer(), pixelScale_, pixelScale_);
    SDL_RenderSetViewport(renderer(), nullptr);
}

// Only a scaled area needs composing. The output is cleared black, which leaves the letter-box
// bars, and the back buffer is stretched into the area. Nearest sampling is used for whole
// multiples and linear otherwise.
void SdlDevice::compose()
{
    if (!scaled())
        return;
    SDL_SetRenderTarget(renderer(), nullptr);
    SDL_RenderSetScale(renderer(), 1, 1);
    SDL_RenderSetViewport(renderer(), nullptr);
    SDL_SetRenderDrawColor(renderer(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer());
    SDL_SetTextureScaleMode(backBuffer_.get(),
                            area_.wholeMultiple(gameWidth_, gameHeight_) ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    const SDL_Rect area{area_.rect.left, area_.rect.top, area_.rect.width(), area_.rect.height()};
    SDL_RenderCopy(renderer(), backBuffer_.get(), nullptr, &area);
}

// Window units are turned into pixels, moved to the area's origin and scaled to the game size.
// With scale 1, left 80, width 1280 and game width 640, x = 720 gives (720−80)·640/1280 = 320. An
// empty area leaves the point unchanged.
void SdlDevice::toGame(int& x, int& y) const
{
    const Rect& r = area_.rect;
    if (r.width() <= 0 || r.height() <= 0)
        return;
    x = static_cast<int>((static_cast<float>(x) * pixelScale_ - static_cast<float>(r.left)) * gameWidth_ / r.width());
    y = static_cast<int>((static_cast<float>(y) * pixelScale_ - static_cast<float>(r.top)) * gameHeight_ / r.height());
}

void SdlDevice::present()
{
    SDL_RenderPresent(renderer());
}

// Each texture attached to the device restores itself.
void SdlDevice::restoreTextures()
{
    for (SdlTexture* texture : textures_)
        texture->restore();
}

// The row pitch is 4 bytes per pixel, with rows packed tightly.
SdlDevice::Pixels SdlDevice::readPixels()
{
    // The game area is the viewport, or the back buffer when it is scaled.
    selectGameArea();
    Pixels pixels;
    pixels.width = gameWidth_;
    pixels.height = gameHeight_;
    pixels.argb.resize(static_cast<size_t>(pixels.width) * pixels.height);
    SDL_RenderReadPixels(renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.argb.data(), pixels.width * 4);
    return pixels;
}

bool SdlDevice::savePng(const std::string& path)
{
    Pixels pixels = readPixels();
    // The surface wraps `pixels` without copying, so `pixels` must live until the PNG is written.
    // It does, as a local.
    const SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormatFrom(pixels.argb.data(), pixels.width, pixels.height, 32,
                                                                   pixels.width * 4, SDL_PIXELFORMAT_ARGB8888));
    return surface != nullptr && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

// The set of textures that restoreTextures visits. A set keeps a double attach from restoring a
// texture twice.
void SdlDevice::attach(SdlTexture* texture)
{
    textures_.insert(texture);
}
void SdlDevice::detach(SdlTexture* texture)
{
    textures_.erase(texture);
}

} // namespace tovi::shell
