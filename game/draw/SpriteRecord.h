// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One picture cut out of the sprite atlas, and the 24 records of the atlas
// bound to the atlas texture.
#include <array>

#include "content/SpriteAtlas.h"
#include "shell/Device.h"

namespace kerbloom {

using content::SpriteName;
using enum content::SpriteName;

struct SpriteRecord {
    const tovi::shell::Texture* texture = nullptr; // the atlas; owned by the Game
    tovi::shell::Rect rect;                        // one frame of a sheet
    tovi::shell::Vec3 centre;                      // half the rectangle's size
    bool centred = true;                           // false: anchored at the top-left
    int columns = 1;                               // frames to the right (declared only)
    int rows = 1;                                  // frames downward (declared only)

    const tovi::shell::Vec3* centreRef() const { return centred ? &centre : nullptr; }
    tovi::shell::Rect frame(int column, int row) const;
};

using SpriteTable = std::array<SpriteRecord, content::kSpriteCount>;

// The records of the atlas table, all pointing at `atlas`.
SpriteTable makeSpriteTable(const tovi::shell::Texture* atlas);

} // namespace kerbloom
