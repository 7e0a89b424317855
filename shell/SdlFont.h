// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Text on an SDL renderer: lines are rendered once with SDL2_ttf into white
// textures, cached, and drawn through the sprite batch with the text colour.
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "shell/Device.h"
#include "shell/SdlHandles.h"

namespace tovi::shell {

class SdlDevice;
class SdlTexture;

class SdlFont;

// The shell's own lettering (menus, dialogs, signs): the proportional face at
// `height`, or null when no such font can be had and the shell draws without text.
std::unique_ptr<SdlFont> proportionalFont(SdlDevice& device, int height);

class SdlFont : public Font {
public:
    // Throws tovi::shell::Exception "フォントの作成に失敗" when no face is found.
    SdlFont(SdlDevice& device, const FontDescription& description);
    ~SdlFont() override;
    SdlFont(const SdlFont&) = delete;
    SdlFont& operator=(const SdlFont&) = delete;

    int drawText(SpriteBatch& batch, std::string_view cp932, int x, int y, Colour colour) override;
    int drawUtf8(SpriteBatch& batch, std::string_view utf8, int x, int y, Colour colour) override;

    int lineHeight() const;
    // Pixels from the top of a line to its baseline.
    int ascent() const;
    int textWidth(std::string_view utf8) const;
    size_t cachedLines() const { return cache_.size(); }

    // Lines kept rendered; the least recently used goes first.
    static constexpr size_t kCacheLimit = 256;

private:
    struct Line {
        std::unique_ptr<SdlTexture> texture;
        std::list<std::string>::iterator use;
    };
    int drawLines(SpriteBatch& batch, char encoding, std::string_view text, int x, int y, Colour colour);
    const SdlTexture* line(const std::string& key);

    SdlDevice& device_;
    FontHandle font_;
    std::unordered_map<std::string, Line> cache_;
    std::list<std::string> recent_; // front: most recently drawn
};

} // namespace tovi::shell
