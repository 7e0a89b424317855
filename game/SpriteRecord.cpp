/*
 * Builds the sprite table from a fixed atlas layout: each record gets the shared atlas texture,
 * its rectangle, a centre at half its size, its anchor flag and its sheet size. The layout matches
 * content's kAtlasTable entry for entry, in SpriteName order.
 */
#include "game/SpriteRecord.h"

namespace kerbloom {
namespace {

struct AtlasEntry {
    tovi::dx::Rect rect;
    // Entries are centred unless they give kTopLeft.
    bool centred = true;
    int columns = 1;
    int rows = 1;
};

constexpr bool kTopLeft = false;

const std::array<AtlasEntry, kSpriteCount> kAtlas{{
    {{0, 0, 464, 101}},
    {{0, 101, 230, 138}},
    {{0, 138, 408, 167}},
    {{0, 167, 196, 647}, kTopLeft},
    {{0, 840, 600, 1024}},
    {{230, 101, 262, 133}, true, 2, 1},
    {{0, 678, 594, 840}},
    {{582, 2, 1024, 81}},
    {{463, 110, 1024, 176}, kTopLeft},
    {{294, 101, 326, 133}},
    {{326, 101, 358, 133}},
    {{358, 101, 390, 133}},
    {{464, 56, 474, 66}},
    {{464, 0, 520, 56}},
    {{608, 772, 826, 1024}},
    {{422, 101, 454, 133}},
    {{520, 0, 576, 56}},
    {{832, 830, 856, 862}, true, 4, 4},
    {{928, 830, 952, 862}, true, 4, 4},
    {{896, 960, 928, 992}, true, 4, 2},
    {{200, 534, 690, 676}},
    {{392, 101, 420, 133}},
    {{200, 180, 730, 530}},
    {{595, 723, 619, 739}, true, 4, 3},
}};

} // namespace

tovi::dx::Rect SpriteRecord::frame(int column, int row) const
{
    const int w = rect.width();
    const int h = rect.height();
    // Frames step by whole frame sizes from rect: for personSheet, 24 by 32 at 832, 830, frame(1,
    // 2) spans 856, 894 to 880, 926.
    const int left = rect.left + w * column;
    const int top = rect.top + h * row;
    return {left, top, left + w, top + h};
}

SpriteTable makeSpriteTable(const tovi::dx::Texture* atlas)
{
    SpriteTable table;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const AtlasEntry& entry = kAtlas[i];
        SpriteRecord& record = table[i];
        // Records hold the atlas pointer without owning it, so the table is usable only while that
        // atlas lives.
        record.texture = atlas;
        record.rect = entry.rect;
        // The centre is half of one frame, 12, 16 for personSheet, even for top-left sprites.
        record.centre = {entry.rect.width() / 2.0f, entry.rect.height() / 2.0f, 0.0f};
        record.centred = entry.centred;
        record.columns = entry.columns;
        record.rows = entry.rows;
    }
    return table;
}

} // namespace kerbloom
