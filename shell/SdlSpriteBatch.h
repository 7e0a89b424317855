// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The sprite batch on an SDL renderer: every draw becomes two triangles,
// transformed on the CPU, and consecutive draws of one texture are sent to
// SDL_RenderGeometry together.
#include <vector>

#include <SDL.h>

#include "shell/Device.h"

namespace tovi::shell {

class SdlSpriteBatch : public SpriteBatch {
public:
    explicit SdlSpriteBatch(SDL_Renderer* renderer);

    bool begin() override;
    void draw(const Texture& texture, const Rect* source, const Vec3* centre, const Vec3* position,
              Colour colour) override;
    void setTransform(const Matrix& transform) override { transform_ = transform; }
    const Matrix& transform() const override { return transform_; }
    bool end() override;

private:
    void flush();

    SDL_Renderer* renderer_;
    Matrix transform_ = Matrix::identity();
    SDL_Texture* pending_ = nullptr;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

} // namespace tovi::shell
