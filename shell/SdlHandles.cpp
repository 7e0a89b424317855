// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/SdlHandles.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

namespace tovi::shell {

// Each overload frees one kind of handle with its library's own call; the unique_ptr holders
// invoke it only for non-null pointers, so a failed creation left as null is never passed here.
void SdlRelease::operator()(SDL_Window* window) const
{
    SDL_DestroyWindow(window);
}
void SdlRelease::operator()(SDL_Renderer* renderer) const
{
    SDL_DestroyRenderer(renderer);
}
void SdlRelease::operator()(SDL_Texture* texture) const
{
    SDL_DestroyTexture(texture);
}
void SdlRelease::operator()(SDL_Surface* surface) const
{
    SDL_FreeSurface(surface);
}
void SdlRelease::operator()(SDL_RWops* stream) const
{
    SDL_RWclose(stream);
}
void SdlRelease::operator()(TTF_Font* font) const
{
    TTF_CloseFont(font);
}
void SdlRelease::operator()(Mix_Chunk* chunk) const
{
    Mix_FreeChunk(chunk);
}

} // namespace tovi::shell
