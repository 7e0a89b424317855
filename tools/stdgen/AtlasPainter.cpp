// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/stdgen/AtlasPainter.h"

#include <functional>
#include <map>
#include <stdexcept>
#include <string_view>

namespace stdgen {

namespace {

using SinglePainter = void (*)(cairo_t*, const AtlasRect&);
using FramePainter = std::function<void(cairo_t*, const AtlasRect&, int column, int row)>;

// Maps a record name to a painter that needs only the record's rectangle. paintRecord looks here
// first, so a name listed here is never looked up in framePainters.
const std::map<std::string_view, SinglePainter>& singlePainters()
{
    // Function-local static, built on the first call and shared afterwards. The keys are string
    // literals, so their string_views stay valid for the whole run.
    static const std::map<std::string_view, SinglePainter> painters{
        {"titleLogo", paintTitleLogo},     {"titleSubtitle", paintSubtitle},    {"startPrompt", paintStartPrompt},
        {"doorPanel", paintDoorPanel},     {"messageFrame", paintMessageFrame}, {"readySign", paintReadySign},
        {"clearSign", paintClearSign},     {"gaugePanel", paintGaugePanel},     {"rainIcon", paintRainIcon},
        {"healthIcon", paintHealthIcon},   {"timeIcon", paintTimeIcon},         {"shotSprite", paintShotSprite},
        {"rainSprite", paintRainSprite},   {"clockSprite", paintClockSprite},   {"shotMark", paintShotMark},
        {"restoreMark", paintRestoreMark}, {"failureSign", paintFailureSign},   {"itemBox", paintItemBox},
        {"staffPanel", paintStaffPanel},
    };
    return painters;
}

// Painters for records that are grids of frames. Each lambda adapts the shared (column, row)
// signature: advanceCursor ignores the row, birdSheet turns row 1 into facing left, and the walker
// and mood sheets pass both values through.
const std::map<std::string_view, FramePainter>& framePainters()
{
    static const std::map<std::string_view, FramePainter> painters{
        {"advanceCursor", [](cairo_t* cr, const AtlasRect& r, int c, int) { paintAdvanceCursor(cr, r, c); }},
        {"personSheet", [](cairo_t* cr, const AtlasRect& r, int c, int row) { paintWalker(cr, r, c, row, false); }},
        {"nurseSheet", [](cairo_t* cr, const AtlasRect& r, int c, int row) { paintWalker(cr, r, c, row, true); }},
        {"birdSheet", [](cairo_t* cr, const AtlasRect& r, int c, int row) { paintBird(cr, r, c, row == 1); }},
        {"moodMarks", [](cairo_t* cr, const AtlasRect& r, int c, int row) { paintMoodMark(cr, r, c, row); }},
    };
    return painters;
}

// cairo_clip can only narrow the clip and it consumes the path, so every caller wraps this in a
// SavedState to undo the clip before the next record.
void clipTo(cairo_t* cr, const AtlasRect& r)
{
    cairo_rectangle(cr, r.left, r.top, r.width(), r.height());
    cairo_clip(cr);
}

} // namespace

// The canvas is a square ARGB32 surface. Every table record is painted in table order, and then
// the gauge strip, which is painted by its own call rather than looked up by name.
AtlasPainter::AtlasPainter() : canvas_(kAtlasSize, kAtlasSize, true)
{
    for (const auto& entry : kAtlasTable)
        paintRecord(entry);
    // This SavedState lasts to the end of the constructor, so the gauge strip's clip and any state
    // it changes are restored before construction ends.
    SavedState saved(canvas_.cr());
    clipTo(canvas_.cr(), kGaugeStrip);
    paintGaugeStrip(canvas_.cr(), kGaugeStrip);
}

void AtlasPainter::paintRecord(const AtlasEntry& entry)
{
    cairo_t* cr = canvas_.cr();
    // A name found among the single painters gets exactly one clipped call on the record's own
    // rectangle.
    if (auto single = singlePainters().find(entry.name); single != singlePainters().end()) {
        SavedState saved(cr);
        clipTo(cr, entry.rect);
        single->second(cr, entry.rect);
        return;
    }
    const auto sheet = framePainters().find(entry.name);
    // A table name with neither kind of painter throws, so construction fails rather than leaving
    // an empty gap in the atlas.
    if (sheet == framePainters().end())
        throw std::logic_error("no painter for an atlas record");
    // Frames are painted row by row, column by column, each clipped to entry.frame(column, row); a
    // record with 4 columns and 2 rows gets 8 calls.
    for (int row = 0; row < entry.rows; ++row) {
        for (int column = 0; column < entry.columns; ++column) {
            // Each frame gets a fresh save and clip, so transforms or sources a painter sets never
            // carry over into the next frame.
            SavedState saved(cr);
            const AtlasRect frame = entry.frame(column, row);
            clipTo(cr, frame);
            sheet->second(cr, frame, column, row);
        }
    }
}

} // namespace stdgen
