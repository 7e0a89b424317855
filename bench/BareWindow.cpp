// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The least a game window does, as the floor the game's drawing is measured
// against (bench/drawing-cost.sh): a 640 x 480 streaming texture updated,
// scaled letter-boxed into the window and presented, 60 frames a second.
// `bare_sdl_window [--fullscreen]`; it runs until it is closed or killed.
#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr uint32_t kFramePeriodMs = 1000 / 60;

SDL_Rect letterBoxed(SDL_Renderer* renderer)
{
    int outputWidth = kWidth, outputHeight = kHeight;
    SDL_GetRendererOutputSize(renderer, &outputWidth, &outputHeight);
    const double scale =
        std::min(static_cast<double>(outputWidth) / kWidth, static_cast<double>(outputHeight) / kHeight);
    const int w = static_cast<int>(kWidth * scale), h = static_cast<int>(kHeight * scale);
    return {(outputWidth - w) / 2, (outputHeight - h) / 2, w, h};
}

} // namespace

int main(int argc, char** argv)
{
    const bool fullScreen = argc > 1 && std::strcmp(argv[1], "--fullscreen") == 0;
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        return 1;
    SDL_Window* window = SDL_CreateWindow("bare SDL window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth,
                                          kHeight, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
    SDL_Texture* texture =
        renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, kWidth, kHeight)
                 : nullptr;
    if (texture == nullptr)
        return 1;
    std::vector<uint32_t> pixels(static_cast<size_t>(kWidth) * kHeight);
    for (uint32_t frame = 0;; ++frame) {
        const uint64_t start = SDL_GetTicks64();
        for (SDL_Event event; SDL_PollEvent(&event);)
            if (event.type == SDL_QUIT)
                return 0;
        std::fill(pixels.begin(), pixels.end(), 0xFF000000u | (frame & 0xFF));
        SDL_UpdateTexture(texture, nullptr, pixels.data(), kWidth * 4);
        SDL_RenderClear(renderer);
        const SDL_Rect area = letterBoxed(renderer);
        SDL_RenderCopy(renderer, texture, nullptr, &area);
        SDL_RenderPresent(renderer);
        // Where presenting does not wait for the display, wait out the frame.
        const uint64_t spent = SDL_GetTicks64() - start;
        if (spent < kFramePeriodMs)
            SDL_Delay(static_cast<uint32_t>(kFramePeriodMs - spent));
    }
}
