// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The drawing interface the game renders through. The SDL implementation
// (SdlDevice) draws on the window or on an offscreen surface; the recording
// stand-in (tests/standins/RecordingDevice) keeps a list of what was drawn for tests.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "shell/Matrix.h"

namespace tovi::shell {

// 32-bit ARGB: alpha in the top byte.
using Colour = uint32_t;
inline constexpr Colour kWhite = 0xFFFFFFFF;
inline constexpr Colour kOpaqueBlack = 0xFF000000;

// Right and bottom exclusive.
struct Rect {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    int32_t width() const { return right - left; }
    int32_t height() const { return bottom - top; }
    bool operator==(const Rect&) const = default;
};

// Operations that can fail say so by returning false.
class Texture {
public:
    virtual ~Texture() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;

    // New whenever the texels change, and never shared by two textures: a
    // frame that draws the same revisions the same way shows the same picture.
    uint64_t revision() const { return revision_; }

protected:
    void revised() { revision_ = nextRevision(); }

private:
    static uint64_t nextRevision()
    {
        static uint64_t last = 0;
        return ++last;
    }

    uint64_t revision_ = nextRevision();
};

// Where a locked rectangle's texels are: row r starts at bits + r * pitch;
// texels are 32-bit ARGB with alpha in the byte at offset 3.
struct LockedRect {
    uint8_t* bits = nullptr;
    int pitch = 0;
};

// A texture whose texels the program writes (the cover grid). Its contents
// survive a device reset.
class LockableTexture : public Texture {
public:
    // nullptr locks the whole texture. A second lock before unlock fails.
    virtual bool lock(const Rect* rect, LockedRect& out) = 0;
    virtual void unlock() = 0;
};

// Draws textured rectangles between begin and end, source-alpha over
// destination. draw places the point `centre` of the source rectangle (texel
// offsets from its top-left; nullptr = the top-left itself) at `position`
// (nullptr = the origin), then applies the current transform. The colour
// multiplies the texels; its alpha fades the sprite.
class SpriteBatch {
public:
    virtual ~SpriteBatch() = default;
    virtual bool begin() = 0;
    // source nullptr = the whole texture.
    virtual void draw(const Texture& texture, const Rect* source, const Vec3* centre, const Vec3* position,
                      Colour colour) = 0;
    virtual void setTransform(const Matrix& transform) = 0;
    virtual const Matrix& transform() const = 0;
    virtual bool end() = 0;
    virtual void onLostDevice() {}
    virtual void onResetDevice() {}
};

// What the game asks a font for. The face is looked up through fontconfig;
// a face the system does not have falls back to the project's Japanese
// fixed-pitch face (IPAGothic).
struct FontDescription {
    int height = 34; // character cell height in pixels
    int width = 0;   // 0: the face's own width
    int weight = 400;
    bool italic = false;
    std::string face;
};

class Font {
public:
    virtual ~Font() = default;
    // Draws CP932 text through the batch (with its current transform) from the
    // top-left point (x, y), unclipped; CR LF, LF and CR start a new line.
    // Returns the height of the drawn text in pixels.
    virtual int drawText(SpriteBatch& batch, std::string_view cp932, int x, int y, Colour colour) = 0;
    // The same for UTF-8 text: the program's own texts and the names of the
    // player's keys, which CP932 may not hold.
    virtual int drawUtf8(SpriteBatch& batch, std::string_view utf8, int x, int y, Colour colour) = 0;
    virtual void onLostDevice() {}
    virtual void onResetDevice() {}
};

class Device {
public:
    virtual ~Device() = default;

    // The whole render target, ignoring viewport and transform.
    virtual void clear(Colour colour) = 0;
    // A failure means: skip this frame's drawing.
    virtual bool beginScene() = 0;
    virtual bool endScene() = 0;

    // A texture from a complete PNG or JPEG file in memory, unscaled, sampled
    // without filtering; the bytes may be freed right after the call. On
    // failure the result is negative and `out` is left empty.
    virtual bool createTextureFromMemory(const uint8_t* bytes, size_t size, std::unique_ptr<Texture>& out) = 0;
    // A lockable ARGB texture, initially transparent black. Throws
    // tovi::shell::Exception when it cannot be made.
    virtual std::unique_ptr<LockableTexture> createLockableTexture(int width, int height) = 0;
    // Throws tovi::shell::Exception "スプライトの作成に失敗".
    virtual std::unique_ptr<SpriteBatch> createSpriteBatch() = 0;
    // Throws tovi::shell::Exception "フォントの作成に失敗" when no Japanese face is found.
    virtual std::unique_ptr<Font> createFont(const FontDescription& description) = 0;
};

} // namespace tovi::shell
