// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Stand-in for the display device in unit tests: nothing is drawn; every
// clear, sprite draw and text draw is recorded with the rectangle, position,
// transform and colour it was given.
#include <memory>
#include <string>
#include <vector>

#include "shell/Device.h"

namespace tovi::shell {

class RecordingDevice : public Device {
public:
    struct DrawCall {
        const Texture* texture = nullptr;
        Rect source; // the whole texture when none was given
        bool hasCentre = false;
        Vec3 centre; // zero when none was given
        bool hasPosition = false;
        Vec3 position;    // zero when none was given
        Matrix transform; // the batch's transform at the draw
        Colour colour = 0;
    };
    struct TextCall {
        std::string text; // CP932 or UTF-8 bytes as given
        bool utf8 = false;
        int x = 0, y = 0;
        Colour colour = 0;
        Matrix transform;
    };

    // A texture of the recorder. createTextureFromMemory accepts PNG and JPEG
    // bytes (their size comes from the header) and refuses anything else.
    class RecordedTexture;

    RecordingDevice();
    ~RecordingDevice() override;

    void clear(Colour colour) override;
    bool beginScene() override;
    bool endScene() override;
    bool createTextureFromMemory(const uint8_t* bytes, size_t size, std::unique_ptr<Texture>& out) override;
    std::unique_ptr<LockableTexture> createLockableTexture(int width, int height) override;
    std::unique_ptr<SpriteBatch> createSpriteBatch() override;
    std::unique_ptr<Font> createFont(const FontDescription& description) override;

    const std::vector<Colour>& clears() const { return clears_; }
    const std::vector<DrawCall>& draws() const { return draws_; }
    const std::vector<TextCall>& texts() const { return texts_; }
    int scenes() const { return scenes_; }
    // Forgets what was recorded (textures stay).
    void clearLog();

    // Makes the next beginScene fail (tests of skipped frames).
    void failNextBeginScene() { failBeginScene_ = true; }

    // Used by the recording batch and font.
    void record(const DrawCall& call) { draws_.push_back(call); }
    void record(const TextCall& call) { texts_.push_back(call); }

private:
    std::vector<Colour> clears_;
    std::vector<DrawCall> draws_;
    std::vector<TextCall> texts_;
    int scenes_ = 0;
    bool failBeginScene_ = false;
};

} // namespace tovi::shell
