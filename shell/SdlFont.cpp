// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/SdlFont.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <iostream>

#include "content/Fonts.h"
#include "shell/FontLocator.h"
#include "shell/SdlTexture.h"
#include "support/Cp932.h"
#include "support/Error.h"

namespace tovi::shell {

namespace {

constexpr const char* kFontFailed = "フォントの作成に失敗";

// Falls back to the fixed-pitch face when the requested face has no file; an empty result from
// both lookups means no font at all, which the constructor turns into an exception.
std::string fontFileFor(const FontDescription& description)
{
    std::string file = findFontFile(description.face);
    return file.empty() ? findFontFile(content::kFixedPitchFace) : file;
}

// Calls f(line) for each line; CR LF, LF and CR end a line.
template <typename F>
int forEachLine(std::string_view text, F f)
{
    // The loop runs one step past the end so that the last line is always reported: "a\r\nb" gives
    // "a" (CR LF counted once) then "b" and returns 2, "a\n" gives "a" and "" and returns 2, and
    // empty text gives one empty line.
    int lines = 0;
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != '\r' && text[i] != '\n')
            continue;
        f(text.substr(start, i - start), lines++);
        if (i + 1 < text.size() && text[i] == '\r' && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    return lines;
}

} // namespace

SdlFont::SdlFont(SdlDevice& device, const FontDescription& description) : device_(device)
{
    const std::string file = fontFileFor(description);
    // The empty file is tested first, so no TTF_Init is made on that path; each TTF_Init that
    // succeeds here is balanced by one TTF_Quit, on the failure below or in the destructor.
    if (file.empty() || TTF_Init() != 0)
        throw Exception(kFontFailed);
    font_.reset(TTF_OpenFont(file.c_str(), description.height));
    if (font_ == nullptr) {
        std::cerr << "SDL_ttf: " << TTF_GetError() << '\n';
        TTF_Quit();
        throw Exception(kFontFailed);
    }
    // The height asked for is the whole character cell, ascent plus descent.
    const int cell = TTF_FontHeight(font_.get());
    // Rescales so the cell matches the request: a height of 16 whose face measures 20 is reopened
    // at 16*16/20 = 12 (integer division drops the .8).
    if (cell > 0 && cell != description.height)
        TTF_SetFontSize(font_.get(), description.height * description.height / cell);
    // Weights of 700 and above become bold; everything below is drawn regular.
    TTF_SetFontStyle(font_.get(),
                     (description.weight >= 700 ? TTF_STYLE_BOLD : 0) | (description.italic ? TTF_STYLE_ITALIC : 0));
}

SdlFont::~SdlFont()
{
    // The cached line textures go first, each detaching itself from the device as it is destroyed.
    cache_.clear();
    // The face goes before the library closes.
    font_.reset();
    // Balances the TTF_Init made by the constructor.
    TTF_Quit();
}

int SdlFont::lineHeight() const
{
    // The distance between baselines of consecutive lines; drawLines steps down by it for each
    // line.
    return TTF_FontLineSkip(font_.get());
}

int SdlFont::ascent() const
{
    return TTF_FontAscent(font_.get());
}

int SdlFont::textWidth(std::string_view utf8) const
{
    int w = 0, h = 0;
    // TTF_SizeUTF8 needs a NUL-terminated string, so the view is copied; empty text or a failed
    // measurement gives 0.
    const std::string text(utf8);
    if (text.empty() || TTF_SizeUTF8(font_.get(), text.c_str(), &w, &h) != 0)
        return 0;
    return w;
}

const SdlTexture* SdlFont::line(const std::string& key)
{
    if (auto it = cache_.find(key); it != cache_.end()) {
        // splice moves the key to the front without invalidating list iterators, so the entry's
        // stored use iterator stays correct.
        recent_.splice(recent_.begin(), recent_, it->second.use);
        return it->second.texture.get();
    }
    // Keys start with 'c' for CP932 text and 'u' for UTF-8 text.
    std::string utf8 = key.substr(1);
    // The key always has its encoding letter, since drawLines prepends it, so key[0] is valid and
    // substr(1) is the text itself.
    if (key[0] == 'c')
        utf8 = cp932ToUtf8ForDisplay(utf8);
    // Rendered white so that the sprite batch's colour tint gives the text its colour.
    const SurfaceHandle rendered(TTF_RenderUTF8_Blended(font_.get(), utf8.c_str(), SDL_Color{255, 255, 255, 255}));
    // A failed render is not cached; the line is skipped now and tried again on the next draw.
    if (rendered == nullptr)
        return nullptr;
    // Converted to ARGB8888 because assign copies width*4 bytes per row into the texture's ARGB
    // texels.
    const SurfaceHandle argb(SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (argb == nullptr)
        return nullptr;
    auto texture = std::make_unique<SdlTexture>(device_, argb->w, argb->h);
    texture->assign(argb->pixels, argb->pitch);
    // The batch only holds back the texture it drew last, which is never the
    // least recently used one.
    if (cache_.size() >= kCacheLimit) {
        // The map entry is erased through recent_.back() before that key is popped; at 256 lines a
        // new one evicts the oldest, keeping the count at 256.
        cache_.erase(recent_.back());
        recent_.pop_back();
    }
    recent_.push_front(key);
    // This is always a new entry, as the key missed the cache above; use points at the key just
    // pushed to the front.
    Line& entry = cache_[key];
    entry.texture = std::move(texture);
    entry.use = recent_.begin();
    return entry.texture.get();
}

int SdlFont::drawLines(SpriteBatch& batch, char encoding, std::string_view text, int x, int y, Colour colour)
{
    const int skip = lineHeight();
    // Empty lines draw nothing but still count, so blank lines advance the pen; "a\n\nb" draws
    // rows 0 and 2.
    const int lines = forEachLine(text, [&](std::string_view part, int row) {
        if (part.empty())
            return;
        // The key joins the encoding letter with the bytes, so identical bytes read as CP932 and
        // as UTF-8 are cached apart.
        if (const SdlTexture* t = line(encoding + std::string(part))) {
            const Vec3 position{static_cast<float>(x), static_cast<float>(y + row * skip), 0.0f};
            batch.draw(*t, nullptr, nullptr, &position, colour);
        }
    });
    // The height used: two lines return 2*skip, and empty text still returns one skip.
    return lines * skip;
}

int SdlFont::drawText(SpriteBatch& batch, std::string_view cp932, int x, int y, Colour colour)
{
    return drawLines(batch, 'c', cp932, x, y, colour);
}

int SdlFont::drawUtf8(SpriteBatch& batch, std::string_view utf8, int x, int y, Colour colour)
{
    return drawLines(batch, 'u', utf8, x, y, colour);
}

std::unique_ptr<SdlFont> proportionalFont(SdlDevice& device, int height)
{
    FontDescription description;
    description.height = height;
    description.face = content::kProportionalFace;
    // A face that cannot be made, reported as Error, gives null instead of propagating.
    try {
        return std::make_unique<SdlFont>(device, description);
    } catch (const Error&) {
        return nullptr;
    }
}

} // namespace tovi::shell
