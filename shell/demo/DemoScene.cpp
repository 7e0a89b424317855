// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/demo/DemoScene.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "shell/SdlHandles.h"
#include "support/Cp932.h"
#include "support/Error.h"

namespace tovi::shell {

namespace {

// The three regions of the 512 x 512 atlas, with right and bottom exclusive as the loops in
// atlasPng fill them: a 196 x 480 door panel at the left, then a 32 x 32 ball and a 64 x 16 bar to
// its right.
constexpr Rect kDoor{0, 0, 196, 480};
constexpr Rect kBall{200, 0, 232, 32};
constexpr Rect kBar{200, 40, 264, 56};

// Encodes a surface as PNG or JPEG in memory, as archive entries hold them.
std::vector<uint8_t> encode(const SurfaceHandle& surface, bool jpeg)
{
    // The 8 MiB buffer caps the encoded size. After saving, SDL_RWtell gives the number of bytes
    // written, and a failed save leaves the vector empty.
    std::vector<uint8_t> buffer(8u << 20);
    const StreamHandle rw(SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size())));
    const int result =
        jpeg ? IMG_SaveJPG_RW(surface.get(), rw.get(), 0, 90) : IMG_SavePNG_RW(surface.get(), rw.get(), 0);
    buffer.resize(result == 0 ? static_cast<size_t>(SDL_RWtell(rw.get())) : 0);
    return buffer;
}

SurfaceHandle canvas(int w, int h)
{
    // Uses 32-bit ARGB8888 so that put can write one uint32_t per pixel.
    return SurfaceHandle(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
}

void put(const SurfaceHandle& s, int x, int y, uint32_t argb)
{
    // Pitch is in bytes, so pitch / 4 is a row's length in pixels; callers keep x and y inside the
    // surface.
    static_cast<uint32_t*>(s->pixels)[y * (s->pitch / 4) + x] = argb;
}

std::vector<uint8_t> atlasPng()
{
    const SurfaceHandle s = canvas(512, 512);
    for (int y = kDoor.top; y < kDoor.bottom; ++y)
        for (int x = kDoor.left; x < kDoor.right; ++x) {
            // Frame pixels are a 6-pixel border plus, in every other 60-row band, a 3-pixel line
            // every 48 columns. The wood's shade runs from 120 to 159 at red:green:blue 3:2:1, so
            // shade 150 gives 0xFF966432.
            const bool frame = x < 6 || x >= 190 || y < 6 || y >= 474 || ((y / 60) % 2 == 0 && x % 48 < 3);
            const uint32_t shade = static_cast<uint32_t>(120 + (x * 7 + y) % 40);
            put(s, x, y, frame ? 0xFF3C2414 : 0xFF000000 | shade << 16 | (shade * 2 / 3) << 8 | shade / 3);
        }
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const double d = std::hypot(x - 15.5, y - 15.5);
            // Alpha is 255 within radius 15 of the centre (15.5, 15.5) and fades to 0 over the
            // last unit before 16; for example, d = 15.5 gives alpha 127.
            const auto alpha = static_cast<uint32_t>(std::clamp(16.0 - d, 0.0, 1.0) * 255);
            put(s, kBall.left + x, y, alpha << 24 | 0xFFFFFF);
        }
    for (int y = kBar.top; y < kBar.bottom; ++y)
        for (int x = kBar.left; x < kBar.right; ++x)
            put(s, x, y, x < kBar.left + 16 ? 0xFFFF4040 : 0xFFFFFFFF);
    return encode(s, false);
}

std::vector<uint8_t> pictureJpeg()
{
    // Red rises across the 640 columns and green down the 480 rows, from 0 to 255, with blue fixed
    // at 0x80.
    const SurfaceHandle s = canvas(640, 480);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            put(s, x, y,
                0xFF000000u | static_cast<uint32_t>(x * 255 / 639) << 16 | static_cast<uint32_t>(y * 255 / 479) << 8 |
                    0x80);
    return encode(s, true);
}

std::string cp932(const std::string& utf8)
{
    // A text utf8ToCp932 cannot convert is drawn as "?".
    return utf8ToCp932(utf8).value_or("?");
}

} // namespace

DemoScene::DemoScene(Device& device) : device_(device)
{
    const auto atlas = atlasPng();
    const auto picture = pictureJpeg();
    // If either image fails to load, construction throws, and no scene exists without both
    // textures.
    if (!device.createTextureFromMemory(atlas.data(), atlas.size(), atlas_) ||
        !device.createTextureFromMemory(picture.data(), picture.size(), picture_))
        throw Exception("画像のロードに失敗");
    // Only the top-left 46 x 20 texels of the 64 x 32 texture are filled, one texel per cell. If
    // the lock fails, the texture is left as the device made it.
    grid_ = device.createLockableTexture(64, 32);
    LockedRect locked;
    const Rect cells{0, 0, 46, 20};
    if (grid_->lock(&cells, locked)) {
        // A white cover with some cells worn away and some half worn.
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 46; ++x) {
                // Wear cycles through (7x + 13y) mod 5: 0 is transparent, 1 is half-transparent
                // white, and 2 to 4 are opaque white; for example, x = 1, y = 1 gives 20 mod 5 =
                // 0, a worn-away cell.
                const int wear = (x * 7 + y * 13) % 5;
                // locked.pitch is in bytes, so the row address is stepped in bytes before the cast
                // to 32-bit texels.
                reinterpret_cast<uint32_t*>(locked.bits + y * locked.pitch)[x] = wear == 0   ? 0x00FFFFFF
                                                                                 : wear == 1 ? 0x80FFFFFF
                                                                                             : 0xFFFFFFFF;
            }
        grid_->unlock();
    }
    batch_ = device.createSpriteBatch();
    FontDescription description;
    description.face = "ＭＳ ゴシック";
    font_ = device.createFont(description);
}

DemoScene::~DemoScene() = default;

void DemoScene::drawEmpty()
{
    device_.clear(kOpaqueBlack);
    device_.beginScene();
    device_.endScene();
}

void DemoScene::draw(uint32_t timeMs)
{
    device_.clear(kOpaqueBlack);
    // After the clear, a failed beginScene skips the whole frame. Otherwise everything goes
    // through one batch in this order: picture, grid, doors, sprites, text.
    if (!device_.beginScene())
        return;
    batch_->begin();
    batch_->draw(*picture_, nullptr, nullptr, nullptr, kWhite);
    drawGrid();
    drawDoors(timeMs);
    drawSprites(timeMs);
    drawText();
    batch_->end();
    device_.endScene();
}

void DemoScene::drawGrid()
{
    const Rect cells{0, 0, 46, 20};
    // The 46 cells at 14x span 644 units, and shifting 2 left centres them over the 640-wide
    // picture; the height is 280. The transform is reset afterwards so later draws are not
    // magnified.
    batch_->setTransform(scaling(14, 14, 1) * translation(-2, 0, 0));
    batch_->draw(*grid_, &cells, nullptr, nullptr, kWhite);
    batch_->setTransform(Matrix::identity());
}

void DemoScene::drawDoors(uint32_t timeMs)
{
    // The opening swings between 0 and 120 with a period of about 4.4 s. At 0 the panels span -36
    // to 320 and 320 to 676, so they meet at the centre.
    const float open = 60.0f * (1.0f + std::sin(static_cast<float>(timeMs) / 700.0f));
    const float xs[4] = {-36 - open, 124 - open, 320 + open, 480 + open};
    for (float x : xs) {
        const Vec3 position{x, 0, 0};
        batch_->draw(*atlas_, &kDoor, nullptr, &position, 0xC0FFFFFF);
    }
}

void DemoScene::drawSprites(uint32_t timeMs)
{
    const float t = static_cast<float>(timeMs) / 1000.0f;
    const Vec3 ballCentre{16, 16, 0}, barCentre{32, 8, 0};
    // 60 sprites are spaced 0.1047 rad (about a sixtieth of a turn) around an ellipse with radii
    // 200 x 150 centred on (320, 240), all travelling one radian per second. Every third sprite is
    // a bar scaled by 0.5, 0.75, 1 or 1.25 and spun by 2a about its centre. The rest are balls
    // with alpha (64 + 37i) mod 192; for example, i = 1 gives the tint 0x65FFC040.
    for (int i = 0; i < 60; ++i) {
        const float a = t + static_cast<float>(i) * 0.1047f;
        const float x = 320 + 200 * std::cos(a), y = 240 + 150 * std::sin(a);
        if (i % 3 == 0) {
            batch_->setTransform(scaling(0.5f + (i % 4) * 0.25f, 0.5f + (i % 4) * 0.25f, 1) * rotationZ(a * 2) *
                                 translation(x, y, 0));
            batch_->draw(*atlas_, &kBar, &barCentre, nullptr, kWhite);
            batch_->setTransform(Matrix::identity());
        } else {
            const Vec3 position{x, y, 0};
            const auto alpha = static_cast<uint32_t>(64 + (i * 37) % 192);
            const Colour tint = alpha << 24 | (i % 2 ? 0xFFC040u : 0x40C0FFu);
            batch_->draw(*atlas_, &kBall, &ballCentre, &position, tint);
        }
    }
}

void DemoScene::drawText()
{
    // The static pages are converted once, on the first call.
    static const std::string pages[2] = {
        cp932("初期化中・・・のあとに\n最初のステージが始まります。\nスペースキーで次のページへ。"),
        cp932("Ｑ　Ｗ　Ｅ　Ｒ　Ｔ　Ｙ\n1234567890,.\n画面の下から弾が飛びます。"),
    };
    font_->drawText(*batch_, pages[0], 40, 300, 0xFFFFFFFF);
    font_->drawText(*batch_, pages[1], 40, 20, 0xFFFFE080);
}

} // namespace tovi::shell
