// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Lettering records of the atlas: title logo, subtitle, start prompt and the
// ready, clear and failure signs.
#include <cmath>

#include "content/Fonts.h"
#include "tools/stdgen/AtlasPainter.h"
#include "tools/stdgen/Shapes.h"
#include "tools/stdgen/TextArt.h"

namespace stdgen {

namespace {

// Shrinks the integer atlas rectangle by inset on every side. For example, a 200 x 60 rect with
// inset 7 becomes a 186 x 46 box starting 7 units right of and below its corner.
TextBox boxOf(const AtlasRect& r, double inset = 0)
{
    return {r.left + inset, r.top + inset, r.width() - 2 * inset, r.height() - 2 * inset};
}

// Five petal circles of radius 0.42*size sit 0.55*size from the centre, starting at -π/2, which in
// Cairo's downward y places the first petal straight above. All five go into one path, so one
// stroke and one fill cover them.
void flowerAt(cairo_t* cr, double cx, double cy, double size, uint32_t petal, uint32_t heart)
{
    for (int i = 0; i < 5; ++i) {
        const double a = i * 2 * M_PI / 5 - M_PI / 2;
        ellipsePath(cr, cx + std::cos(a) * size * 0.55, cy + std::sin(a) * size * 0.55, size * 0.42, size * 0.42);
    }
    setColour(cr, 0x3A1248);
    cairo_set_line_width(cr, 3);
    // The outline is stroked before the fill, so the fill covers the inner half of the stroke and
    // only its outer half shows.
    cairo_stroke_preserve(cr);
    setColour(cr, petal);
    cairo_fill(cr);
    // The heart circle is built and painted after the petals, so it lies on top of them with its
    // own thinner 2-unit outline.
    ellipsePath(cr, cx, cy, size * 0.32, size * 0.32);
    setColour(cr, 0x3A1248);
    cairo_set_line_width(cr, 2);
    cairo_stroke_preserve(cr);
    setColour(cr, heart);
    cairo_fill(cr);
}

} // namespace

void paintTitleLogo(cairo_t* cr, const AtlasRect& r)
{
    TextStyle style;
    style.family = "DejaVu Sans";
    style.fill = {0xFFF27A, 0xFFB13D, 0xFF5E7E, 0xD9338F};
    style.outline = 0x3A1248;
    style.outlineWidth = 9;
    style.glow = 0xFFFFFF;
    style.glowWidth = 9;
    style.glowAlpha = 0.9;
    style.gloss = 0.45;
    // The text box stops 40 units short of the right edge. That leaves room for the two flowers,
    // which are positioned from r.right and drawn after the lettering so they overlap it.
    drawTextArt(cr, "Kerbloom", {r.left + 4.0, r.top + 2.0, r.width() - 40.0, r.height() - 4.0}, style);
    flowerAt(cr, r.right - 22, r.top + 24, 26, 0xFF8FC8, 0xFFE45C);
    flowerAt(cr, r.right - 36, r.top + 66, 16, 0x8FD8FF, 0xFFF2A0);
}

void paintSubtitle(cairo_t* cr, const AtlasRect& r)
{
    // The corner radius is half the inner height, so both ends of the band are semicircles.
    roundedRect(cr, r.left + 2, r.top + 2, r.width() - 4, r.height() - 4, (r.height() - 4) / 2.0);
    // The gradient uses atlas coordinates, from r.top to r.bottom, because nothing is translated
    // per record; it shades the band from top to bottom.
    Pattern band = linear(0, r.top, 0, r.bottom, {{0, 0x7CF2E0}, {0.5, 0x1FB3B8}, {1, 0x117C93}});
    cairo_set_source(cr, band.get());
    // Filling with preserve keeps the pill path for the dark outline stroked next.
    cairo_fill_preserve(cr);
    setColour(cr, 0x0C3550);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    TextStyle style;
    style.family = "DejaVu Sans";
    style.italic = true;
    style.fill = {0xFFFFFF, 0xFFF3B0};
    style.outline = 0x0C3550;
    style.outlineWidth = 4;
    style.gloss = 0;
    drawTextArt(cr, "Type & Bloom!", boxOf(r, 7), style);
}

void paintStartPrompt(cairo_t* cr, const AtlasRect& r)
{
    TextStyle style;
    // content::kFixedPitchFace is used for the Japanese lines of the prompt, the ready hint and
    // the failure line.
    style.family = content::kFixedPitchFace;
    style.fill = {0xFFFFFF, 0xFFF0A8};
    style.outline = 0x1A1A40;
    style.outlineWidth = 5;
    style.glow = 0x000000;
    style.glowWidth = 4;
    style.glowAlpha = 0.35;
    style.gloss = 0;
    style.letterSpacing = 6;
    drawTextArt(cr, "スペースキーでスタート", boxOf(r, 1), style);
}

void paintReadySign(cairo_t* cr, const AtlasRect& r)
{
    TextStyle style;
    style.fill = {0xE8FFFF, 0x7FE3FF, 0x2A8CFF, 0x2456D8};
    style.outline = 0x0B1A4A;
    style.outlineWidth = 10;
    style.glowWidth = 10;
    style.glowAlpha = 0.85;
    style.letterSpacing = 8;
    // The word is confined to the top 116 units, and the hint fills the band from 116 to 160,
    // inset 60 on each side. A record shorter than 160 units would have the hint cut off by the
    // clip.
    drawTextArt(cr, "READY?", {double(r.left), double(r.top), double(r.width()), 116.0}, style);
    TextStyle hint;
    hint.family = content::kFixedPitchFace;
    hint.fill = {0xFFFFFF, 0xFFF4B8};
    hint.outline = 0x0B1A4A;
    hint.outlineWidth = 5;
    hint.glowWidth = 5;
    hint.glowAlpha = 0.7;
    hint.gloss = 0;
    hint.letterSpacing = 3;
    drawTextArt(cr, "キーを撃って、絵をめくろう！", {r.left + 60.0, r.top + 116.0, r.width() - 120.0, 44.0}, hint);
}

void paintClearSign(cairo_t* cr, const AtlasRect& r)
{
    TextStyle style;
    style.fill = {0xFFFFD0, 0xFFE040, 0xFFA000, 0xE06A00};
    style.outline = 0x5A1A00;
    style.outlineWidth = 9;
    style.glowWidth = 8;
    style.glowAlpha = 0.9;
    style.letterSpacing = 6;
    drawTextArt(cr, "CLEAR!", boxOf(r, 1), style);
}

void paintFailureSign(cairo_t* cr, const AtlasRect& r)
{
    TextStyle style;
    style.fill = {0xF4E8FF, 0xB8A4D8, 0x7A6AA8, 0x4E3F80};
    style.outline = 0x150B2A;
    style.outlineWidth = 10;
    style.glowWidth = 8;
    style.glowAlpha = 0.75;
    style.letterSpacing = 4;
    // Same layout as the ready sign: the title uses the top 100 units, and the line below takes 40
    // units, inset 70 on each side.
    drawTextArt(cr, "GAME OVER", {double(r.left), double(r.top), double(r.width()), 100.0}, style);
    TextStyle line;
    line.family = content::kFixedPitchFace;
    line.fill = {0xFFFFFF, 0xFFD6E0};
    line.outline = 0x150B2A;
    line.outlineWidth = 5;
    line.glowWidth = 5;
    line.glowAlpha = 0.7;
    line.gloss = 0;
    line.letterSpacing = 3;
    drawTextArt(cr, "ライフがなくなっちゃった…", {r.left + 70.0, r.top + 100.0, r.width() - 140.0, 40.0}, line);
}

} // namespace stdgen
