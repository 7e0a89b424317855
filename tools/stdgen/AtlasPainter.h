// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Draws the 1024 x 1024 sprite atlas: every record of the atlas table at its
// rectangle, each clipped to it so that nothing bleeds into a neighbour.
#include <cstdint>
#include <vector>

#include "content/SpriteAtlas.h"
#include "tools/stdgen/Canvas.h"

namespace stdgen {

using content::AtlasEntry;
using content::AtlasRect;
using content::kAtlasSize;
using content::kAtlasTable;
using content::kGaugeStrip;

class AtlasPainter {
public:
    AtlasPainter();
    Canvas& canvas() { return canvas_; }
    std::vector<uint8_t> png() { return canvas_.toPng(); }

private:
    void paintRecord(const AtlasEntry& entry);

    Canvas canvas_;
};

// The painters of the single records, grouped by theme.
void paintTitleLogo(cairo_t* cr, const AtlasRect& r);
void paintSubtitle(cairo_t* cr, const AtlasRect& r);
void paintStartPrompt(cairo_t* cr, const AtlasRect& r);
void paintReadySign(cairo_t* cr, const AtlasRect& r);
void paintClearSign(cairo_t* cr, const AtlasRect& r);
void paintFailureSign(cairo_t* cr, const AtlasRect& r);

void paintDoorPanel(cairo_t* cr, const AtlasRect& r);
void paintMessageFrame(cairo_t* cr, const AtlasRect& r);
void paintAdvanceCursor(cairo_t* cr, const AtlasRect& r, int phase);
void paintGaugePanel(cairo_t* cr, const AtlasRect& r);
void paintGaugeStrip(cairo_t* cr, const AtlasRect& r);
void paintStaffPanel(cairo_t* cr, const AtlasRect& r);

void paintRainIcon(cairo_t* cr, const AtlasRect& r);
void paintHealthIcon(cairo_t* cr, const AtlasRect& r);
void paintTimeIcon(cairo_t* cr, const AtlasRect& r);
void paintItemBox(cairo_t* cr, const AtlasRect& r);
void paintShotSprite(cairo_t* cr, const AtlasRect& r);
void paintRainSprite(cairo_t* cr, const AtlasRect& r);
void paintClockSprite(cairo_t* cr, const AtlasRect& r);
void paintShotMark(cairo_t* cr, const AtlasRect& r);
void paintRestoreMark(cairo_t* cr, const AtlasRect& r);

// Animated sheets: one call per frame.
void paintWalker(cairo_t* cr, const AtlasRect& r, int step, int direction, bool nurse);
void paintBird(cairo_t* cr, const AtlasRect& r, int wing, bool facingLeft);
void paintMoodMark(cairo_t* cr, const AtlasRect& r, int frame, int kind);

} // namespace stdgen
