// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/UiPainter.h"

#include <SDL.h>

#include <cctype>
#include <functional>
#include <string_view>

#include "shell/FontLocator.h"
#include "shell/SdlDevice.h"
#include "shell/SdlFont.h"
#include "shell/SdlTexture.h"
#include "support/Error.h"

namespace tovi::shell {

namespace {

// Colour is read as one 32-bit value with alpha in bits 24 to 31, then red, green and blue in the
// lower bytes; 0x80FF0000, for example, gives half-transparent red. The blend mode is set on every
// call so that this alpha takes effect for fills and frames.
void setColour(SDL_Renderer* r, Colour c)
{
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r, static_cast<Uint8>(c >> 16), static_cast<Uint8>(c >> 8), static_cast<Uint8>(c),
                           static_cast<Uint8>(c >> 24));
}

} // namespace

// A single "&" marks the letter after it and a doubled "&&" gives a literal "&". A trailing lone
// "&" is kept as it is, and if there are several marks the last one wins. For example, "Save &&
// &Quit" gives "Save & Quit" with the mark at offset 7.
std::string stripMnemonic(std::string_view label, size_t* mnemonicAt)
{
    std::string out;
    if (mnemonicAt)
        *mnemonicAt = std::string::npos;
    for (size_t i = 0; i < label.size(); ++i) {
        if (label[i] == '&' && i + 1 < label.size()) {
            ++i;
            if (label[i] != '&' && mnemonicAt)
                *mnemonicAt = out.size();
        }
        out += label[i];
    }
    return out;
}

// std::toupper sees only the single byte at the mark's offset, so only ASCII letters change case.
int mnemonicKey(std::string_view label)
{
    size_t at = 0;
    const std::string text = stripMnemonic(label, &at);
    if (at == std::string::npos)
        return 0;
    return std::toupper(static_cast<unsigned char>(text[at]));
}

// font_ may be null, and every text method checks for that before drawing or measuring.
UiPainter::UiPainter(SdlDevice& device)
    : device_(device), font_(proportionalFont(device, UiPainter::kFontHeight)), batch_(device.createSpriteBatch())
{
}

UiPainter::~UiPainter() = default;

void UiPainter::fillRect(const Rect& rect, Colour colour)
{
    setColour(device_.renderer(), colour);
    // Rect holds edges, while SDL_Rect holds a position and a size; the origin moves client
    // coordinates onto the device.
    const SDL_Rect r{rect.left + originX_, rect.top + originY_, rect.width(), rect.height()};
    SDL_RenderFillRect(device_.renderer(), &r);
}

void UiPainter::frameRect(const Rect& rect, Colour colour)
{
    setColour(device_.renderer(), colour);
    const SDL_Rect r{rect.left + originX_, rect.top + originY_, rect.width(), rect.height()};
    SDL_RenderDrawRect(device_.renderer(), &r);
}

void UiPainter::drawText(std::string_view utf8, int x, int y, Colour colour)
{
    if (!font_ || utf8.empty())
        return;
    // Each text is drawn in its own batch, so the glyphs are on the device before the next fill or
    // frame.
    batch_->begin();
    font_->drawUtf8(*batch_, utf8, x + originX_, y + originY_, colour);
    batch_->end();
}

Texture* UiPainter::pictureOf(const std::vector<uint8_t>& encoded)
{
    // Only one texture is cached, keyed by a hash of the encoded bytes, so two pictures drawn in
    // turn are decoded again each time. The key is recorded even when decoding fails, so the same
    // undecodable bytes are not retried on every draw.
    const size_t key = std::hash<std::string_view>{}({reinterpret_cast<const char*>(encoded.data()), encoded.size()});
    if (key != pictureKey_) {
        picture_.reset();
        pictureKey_ = key;
        // The device's loader: PNG and JPEG only, their size checked first.
        if (!device_.createTextureFromMemory(encoded.data(), encoded.size(), picture_))
            picture_.reset();
    }
    return picture_.get();
}

void UiPainter::copyPicture(const std::vector<uint8_t>& encoded, const SDL_Rect* source, const Rect& place, bool smooth)
{
    Texture* picture = pictureOf(encoded);
    if (picture == nullptr)
        return;
    SDL_Texture* texture = static_cast<SdlTexture&>(*picture).handle();
    // The scale mode is set on every copy because the one cached texture serves both smoothed and
    // nearest-pixel copies.
    SDL_SetTextureScaleMode(texture, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    const SDL_Rect r{place.left + originX_, place.top + originY_, place.width(), place.height()};
    SDL_RenderCopy(device_.renderer(), texture, source, &r);
}

// Made smaller, a whole picture reads better smoothed.
void UiPainter::drawPicture(const std::vector<uint8_t>& encoded, const Rect& place)
{
    copyPicture(encoded, nullptr, place, true);
}

void UiPainter::drawPicturePart(const std::vector<uint8_t>& encoded, const Rect& source, const Rect& place)
{
    // A part of a picture is copied with nearest-pixel scaling so its pixels stay sharp.
    const SDL_Rect part{source.left, source.top, source.width(), source.height()};
    copyPicture(encoded, &part, place, false);
}

int UiPainter::textWidth(std::string_view utf8)
{
    return font_ ? font_->textWidth(utf8) : 0;
}

int UiPainter::lineHeight()
{
    return font_ ? font_->lineHeight() : kFontHeight;
}

void UiPainter::drawLabel(std::string_view label, int x, int y, Colour colour)
{
    size_t at = 0;
    const std::string text = stripMnemonic(label, &at);
    drawText(text, x, y, colour);
    if (at == std::string::npos)
        return;
    // The underline runs from the width of the text before the letter to the width including it;
    // for "&File" that is from x to x plus the width of "F".
    const int left = x + textWidth(text.substr(0, at));
    const int right = x + textWidth(text.substr(0, at + 1));
    // Just below the baseline, clear of the letter itself.
    const int under = y + (font_ ? font_->ascent() : kFontHeight) + 2;
    // fillRect adds the origin itself, so client coordinates are passed here, and the line is one
    // pixel high.
    fillRect({left, under, right, under + 1}, colour);
}

int UiPainter::labelWidth(std::string_view label)
{
    // The width is measured without the marks, matching what drawLabel shows.
    return textWidth(stripMnemonic(label));
}

} // namespace tovi::shell
