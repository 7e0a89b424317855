// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A sprite batch that only writes down what is drawn through it, to be drawn
// later through a real batch. Two recordings that are equal draw the same
// picture (textures are told apart by their revisions), so a program can
// leave the screen as it is when its frame has not changed.
#include <vector>

#include "shell/Device.h"
#include "shell/Matrix.h"

namespace tovi::shell {

class RecordedFrame : public SpriteBatch {
public:
    bool begin() override;
    void draw(const Texture& texture, const Rect* source, const Vec3* centre, const Vec3* position,
              Colour colour) override;
    void setTransform(const Matrix& transform) override { transform_ = transform; }
    const Matrix& transform() const override { return transform_; }
    bool end() override { return true; }

    // Draws what was recorded, in order, through the batch (between its
    // begin and end); its transform is the identity again afterwards.
    void drawThrough(SpriteBatch& batch) const;

    bool operator==(const RecordedFrame& other) const { return sprites_ == other.sprites_; }

private:
    struct Sprite {
        const Texture* texture = nullptr; // only read while it is drawn
        uint64_t revision = 0;
        Rect source;
        Vec3 centre;
        Vec3 position;
        Colour colour = 0;
        Matrix transform;
        bool operator==(const Sprite&) const = default;
    };

    std::vector<Sprite> sprites_;
    Matrix transform_ = Matrix::identity();
};

} // namespace tovi::shell
