// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/draw/SpriteRecord.h"

namespace kerbloom {

// Steps whole frame widths and heights from rect: a 32 x 32 rect at (64, 0) with column 2 and row
// 1 gives (128, 32, 160, 64).
tovi::shell::Rect SpriteRecord::frame(int column, int row) const
{
    const int w = rect.width();
    const int h = rect.height();
    const int left = rect.left + w * column;
    const int top = rect.top + h * row;
    return {left, top, left + w, top + h};
}

// Copies the atlas entries in index order, so a SpriteName picks the same picture in both tables;
// the centre is half the size, so a 40 x 24 entry gets (20, 12).
SpriteTable makeSpriteTable(const tovi::shell::Texture* atlas)
{
    SpriteTable table;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const content::AtlasEntry& entry = content::kAtlasTable[i];
        SpriteRecord& record = table[i];
        record.texture = atlas;
        record.rect = {entry.rect.left, entry.rect.top, entry.rect.right, entry.rect.bottom};
        record.centre = {entry.rect.width() / 2.0f, entry.rect.height() / 2.0f, 0.0f};
        record.centred = entry.anchor == content::Anchor::Centre;
        record.columns = entry.columns;
        record.rows = entry.rows;
    }
    return table;
}

} // namespace kerbloom
