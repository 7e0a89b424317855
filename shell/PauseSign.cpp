// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/PauseSign.h"

#include <SDL.h>

#include "shell/FontLocator.h"
#include "shell/SdlDevice.h"
#include "shell/SdlFont.h"
#include "support/Error.h"

namespace tovi::shell {
namespace {

// Black at this alpha is laid over the field to dim it.
constexpr Uint8 kDimAlpha = 0x99;
constexpr Colour kSignColour = 0xFFFFFFFF;
constexpr Colour kShadowColour = 0xFF000000;
constexpr int kSignHeight = 34;
constexpr int kShadowOffset = 2;

} // namespace

// The font may come back null; paint then only dims.
PauseSign::PauseSign(SdlDevice& device, std::string text)
    : device_(device), text_(std::move(text)), font_(proportionalFont(device, kSignHeight)),
      batch_(device.createSpriteBatch())
{
}

PauseSign::~PauseSign() = default;

void PauseSign::paint(int width, int height)
{
    SDL_Renderer* renderer = device_.renderer();
    // Blending makes the translucent fill darken the game picture rather than replace it.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, kDimAlpha);
    const SDL_Rect field{0, 0, width, height};
    SDL_RenderFillRect(renderer, &field);
    if (!font_)
        return;
    // The text is centred. The black copy is drawn first, offset 2 pixels right and down, so the
    // white text sits on its shadow.
    const int x = (width - font_->textWidth(text_)) / 2;
    const int y = (height - font_->lineHeight()) / 2;
    batch_->begin();
    font_->drawUtf8(*batch_, text_, x + kShadowOffset, y + kShadowOffset, kShadowColour);
    font_->drawUtf8(*batch_, text_, x, y, kSignColour);
    batch_->end();
}

} // namespace tovi::shell
