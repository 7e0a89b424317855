#include "shell/SdlDevice.h"

#include <SDL.h>
#include <SDL_image.h>

#include <iostream>

#include "shell/ImageHeader.h"
#include "shell/SdlFont.h"
#include "shell/SdlSpriteBatch.h"
#include "shell/SdlTexture.h"
#include "support/Error.h"

namespace tovi::dx {

namespace {

// Only the PNG and JPEG decoders ever see picture bytes: add-on packages are
// anyone's files, and the format-sniffing loader would try a dozen others.
SurfaceHandle decode(const uint8_t* bytes, size_t size)
{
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
    return SurfaceHandle(SDL_ConvertSurfaceFormat(image.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

} // namespace

SdlDevice::SdlDevice(SDL_Window* window, bool softwareOnly)
{
    // Otherwise SDL may present a software window through OpenGL behind our back.
    if (softwareOnly)
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (!softwareOnly)
        renderer_.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    if (renderer_ == nullptr)
        renderer_.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_PRESENTVSYNC));
    if (renderer_ == nullptr) {
        std::cerr << "SDL: " << SDL_GetError() << '\n';
        throw Exception("デバイスの作成に失敗", kFail);
    }
}

std::unique_ptr<SdlDevice> SdlDevice::offscreen(int width, int height)
{
    std::unique_ptr<SdlDevice> device(new SdlDevice());
    device->surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (device->surface_)
        device->renderer_.reset(SDL_CreateSoftwareRenderer(device->surface_.get()));
    if (device->renderer_ == nullptr)
        throw Exception("デバイスの作成に失敗", kFail);
    device->placeGameArea(width, height, 0, false);
    return device;
}

SdlDevice::~SdlDevice() = default;

void SdlDevice::clear(Colour colour)
{
    SDL_SetRenderDrawColor(renderer(), static_cast<Uint8>(colour >> 16), static_cast<Uint8>(colour >> 8),
                           static_cast<Uint8>(colour), static_cast<Uint8>(colour >> 24));
    SDL_RenderClear(renderer());
}

Result SdlDevice::beginScene()
{
    selectGameArea();
    return kOk;
}

Result SdlDevice::endScene()
{
    return SDL_RenderFlush(renderer()) == 0 ? kOk : kFail;
}

Result SdlDevice::createTextureFromMemory(const uint8_t* bytes, size_t size, std::unique_ptr<Texture>& out)
{
    out.reset();
    const SurfaceHandle image = decode(bytes, size);
    if (image == nullptr)
        return kFail;
    try {
        auto texture = std::make_unique<SdlTexture>(*this, image->w, image->h);
        texture->assign(image->pixels, image->pitch);
        out = std::move(texture);
    } catch (const Exception& e) {
        return e.hresult();
    }
    return kOk;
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

void SdlDevice::placeGameArea(int width, int height, int top, bool letterBox)
{
    gameWidth_ = width;
    gameHeight_ = height;
    gameTop_ = top;
    letterBox_ = letterBox;
    SDL_RenderSetViewport(renderer(), nullptr);
    SDL_RenderSetLogicalSize(renderer(), letterBox ? width : 0, letterBox ? height : 0);
    selectGameArea();
}

void SdlDevice::selectGameArea()
{
    if (letterBox_) {
        SDL_RenderSetViewport(renderer(), nullptr);
        return;
    }
    const SDL_Rect area{0, gameTop_, gameWidth_, gameHeight_};
    SDL_RenderSetViewport(renderer(), &area);
}

void SdlDevice::selectWholeOutput()
{
    SDL_RenderSetViewport(renderer(), nullptr);
}

void SdlDevice::present()
{
    SDL_RenderPresent(renderer());
}

void SdlDevice::restoreTextures()
{
    for (SdlTexture* texture : textures_)
        texture->restore();
}

SdlDevice::Pixels SdlDevice::readPixels()
{
    selectGameArea();
    SDL_Rect area{};
    SDL_RenderGetViewport(renderer(), &area);
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer(), &sx, &sy);
    Pixels pixels;
    pixels.width = static_cast<int>(area.w * sx);
    pixels.height = static_cast<int>(area.h * sy);
    pixels.argb.resize(static_cast<size_t>(pixels.width) * pixels.height);
    SDL_RenderReadPixels(renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.argb.data(), pixels.width * 4);
    return pixels;
}

bool SdlDevice::savePng(const std::string& path)
{
    Pixels pixels = readPixels();
    const SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormatFrom(pixels.argb.data(), pixels.width, pixels.height, 32,
                                                                   pixels.width * 4, SDL_PIXELFORMAT_ARGB8888));
    return surface != nullptr && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

void SdlDevice::attach(SdlTexture* texture)
{
    textures_.insert(texture);
}
void SdlDevice::detach(SdlTexture* texture)
{
    textures_.erase(texture);
}

} // namespace tovi::dx
