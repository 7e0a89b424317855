// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Owning holders for the SDL handles the shell keeps: each kind's release is
// written once, in SdlRelease, and nothing else frees them.
#include <memory>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
struct SDL_RWops;
struct Mix_Chunk;
typedef struct _TTF_Font TTF_Font;

namespace tovi::shell {

struct SdlRelease {
    void operator()(SDL_Window* window) const;
    void operator()(SDL_Renderer* renderer) const;
    void operator()(SDL_Texture* texture) const;
    void operator()(SDL_Surface* surface) const;
    void operator()(SDL_RWops* stream) const;
    void operator()(TTF_Font* font) const;
    void operator()(Mix_Chunk* chunk) const;
};

// A renderer must go before its window, and its textures before it.
using WindowHandle = std::unique_ptr<SDL_Window, SdlRelease>;
using RendererHandle = std::unique_ptr<SDL_Renderer, SdlRelease>;
using TextureHandle = std::unique_ptr<SDL_Texture, SdlRelease>;
using SurfaceHandle = std::unique_ptr<SDL_Surface, SdlRelease>;
using StreamHandle = std::unique_ptr<SDL_RWops, SdlRelease>;
// Fonts go before TTF_Quit, chunks before Mix_CloseAudio.
using FontHandle = std::unique_ptr<TTF_Font, SdlRelease>;
using ChunkHandle = std::unique_ptr<Mix_Chunk, SdlRelease>;

} // namespace tovi::shell
