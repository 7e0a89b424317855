// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/standins/RecordingDevice.h"

#include "support/ImageHeader.h"

namespace tovi::shell {

// Zeroed 32-bit texels in rows of width, so a lock hands out real memory that may be written.
class RecordingDevice::RecordedTexture : public LockableTexture {
public:
    RecordedTexture(int width, int height)
        : width_(width), height_(height), texels_(static_cast<size_t>(width) * height, 0u)
    {
    }
    int width() const override { return width_; }
    int height() const override { return height_; }
    bool lock(const Rect* rect, LockedRect& out) override
    {
        // A null rect locks the whole texture; a second lock before unlock, or a rectangle past
        // any edge, is refused. On a 64 by 32 texture {8,4,16,8} locks with bits at texel 4*64+8 =
        // 264 and a pitch of 256 bytes, the full row even for a part.
        const Rect r = rect ? *rect : Rect{0, 0, width_, height_};
        if (locked_ || r.left < 0 || r.top < 0 || r.right > width_ || r.bottom > height_)
            return false;
        locked_ = true;
        out.bits = reinterpret_cast<uint8_t*>(texels_.data() + static_cast<size_t>(r.top) * width_ + r.left);
        out.pitch = width_ * 4;
        return true;
    }
    void unlock() override { locked_ = false; }

private:
    int width_;
    int height_;
    std::vector<uint32_t> texels_;
    bool locked_ = false;
};

namespace {

class RecordingBatch : public SpriteBatch {
public:
    explicit RecordingBatch(RecordingDevice& device) : device_(device) {}
    // Nothing is drawn: begin and end always succeed and every draw becomes a DrawCall on the
    // device, carrying the transform in force at that moment.
    bool begin() override { return true; }
    void draw(const Texture& texture, const Rect* source, const Vec3* centre, const Vec3* position,
              Colour colour) override
    {
        RecordingDevice::DrawCall call;
        call.texture = &texture;
        // Absent arguments are filled in so tests can compare fields directly, while hasCentre and
        // hasPosition keep whether they were given.
        call.source = source ? *source : Rect{0, 0, texture.width(), texture.height()};
        call.hasCentre = centre != nullptr;
        call.centre = centre ? *centre : Vec3{};
        call.hasPosition = position != nullptr;
        call.position = position ? *position : Vec3{};
        call.transform = transform_;
        call.colour = colour;
        device_.record(call);
    }
    void setTransform(const Matrix& transform) override { transform_ = transform; }
    const Matrix& transform() const override { return transform_; }
    bool end() override { return true; }

private:
    RecordingDevice& device_;
    Matrix transform_ = Matrix::identity();
};

class RecordingFont : public Font {
public:
    explicit RecordingFont(RecordingDevice& device) : device_(device) {}
    // Both entry points record the bytes unchanged, flagged by encoding, with the batch's current
    // transform, and return 0 since no text is laid out.
    int drawText(SpriteBatch& batch, std::string_view cp932, int x, int y, Colour colour) override
    {
        device_.record(RecordingDevice::TextCall{std::string(cp932), false, x, y, colour, batch.transform()});
        return 0;
    }
    int drawUtf8(SpriteBatch& batch, std::string_view utf8, int x, int y, Colour colour) override
    {
        device_.record(RecordingDevice::TextCall{std::string(utf8), true, x, y, colour, batch.transform()});
        return 0;
    }

private:
    RecordingDevice& device_;
};

} // namespace

RecordingDevice::RecordingDevice() = default;
RecordingDevice::~RecordingDevice() = default;

void RecordingDevice::clear(Colour colour)
{
    clears_.push_back(colour);
}

bool RecordingDevice::beginScene()
{
    // A pending failure is used up by one call: that call returns false and counts no scene, and
    // the next succeeds.
    if (failBeginScene_) {
        failBeginScene_ = false;
        return false;
    }
    ++scenes_;
    return true;
}

bool RecordingDevice::endScene()
{
    return true;
}

bool RecordingDevice::createTextureFromMemory(const uint8_t* bytes, size_t size, std::unique_ptr<Texture>& out)
{
    // out is reset first, so a refused image leaves the caller with no texture. Only the header is
    // read; a side of zero, below zero or over kMaxImageSide is refused.
    out.reset();
    const auto header = readImageHeader(bytes, size);
    if (!header || header->width <= 0 || header->height <= 0 || header->width > kMaxImageSide ||
        header->height > kMaxImageSide)
        return false;
    out = std::make_unique<RecordedTexture>(header->width, header->height);
    return true;
}

std::unique_ptr<LockableTexture> RecordingDevice::createLockableTexture(int width, int height)
{
    return std::make_unique<RecordedTexture>(width, height);
}

std::unique_ptr<SpriteBatch> RecordingDevice::createSpriteBatch()
{
    // The batch and font keep a reference to this device, so they must not outlive it.
    return std::make_unique<RecordingBatch>(*this);
}

std::unique_ptr<Font> RecordingDevice::createFont(const FontDescription&)
{
    return std::make_unique<RecordingFont>(*this);
}

void RecordingDevice::clearLog()
{
    // Textures already handed out and a pending beginScene failure are kept.
    clears_.clear();
    draws_.clear();
    texts_.clear();
    scenes_ = 0;
}

} // namespace tovi::shell
