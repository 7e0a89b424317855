// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Frame records of the atlas: door leaf, message frame, advance cursor, gauge
// panel and strip, staff panel.
#include <cmath>

#include "tools/stdgen/AtlasPainter.h"
#include "tools/stdgen/Shapes.h"

namespace stdgen {

namespace {

// The cover grid fills the upper 280 rows of the screen; the door leaf shows
// only its edges there so that the grid (and the picture through it) stays
// visible.
constexpr int kGridRows = 280;

// A shaded stud with no outline: a disc of radius 2.6 whose radial gradient is centred 0.8 up and
// left of the disc's centre, so the white spot falls on its upper left and the dark end on its
// lower right edge.
void rivet(cairo_t* cr, double x, double y)
{
    ellipsePath(cr, x, y, 2.6, 2.6);
    Pattern p = radial(x - 0.8, y - 0.8, 0, 3, {{0, 0xFFFFFF}, {0.5, 0xB8C4D0}, {1, 0x4A5868}});
    cairo_set_source(cr, p.get());
    cairo_fill(cr);
}

// Six discs of radius 11 make the petals, their centres 15 from the middle at 60-degree steps.
// Neighbouring centres are 15 apart, less than the 22 of two radii, so the petals overlap into one
// flower. A disc of radius 9 over the middle forms its heart.
void doorEmblem(cairo_t* cr, double cx, double cy)
{
    for (int i = 0; i < 6; ++i) {
        const double a = i * M_PI / 3;
        ellipsePath(cr, cx + std::cos(a) * 15, cy + std::sin(a) * 15, 11, 11);
    }
    setColour(cr, 0x0E3A4A, 0.9);
    cairo_set_line_width(cr, 2);
    // The stroke comes before the fill, so the fill covers the inner half of the 2-pixel line and
    // about 1 pixel of outline shows outside each petal.
    cairo_stroke_preserve(cr);
    // The petals reach 15 + 11 = 26 from the middle, which lies inside the gradient's outer radius
    // of 27.
    Pattern petals = radial(cx, cy, 4, 27, {{0, 0xFFE9F3}, {1, 0xF07AAE}});
    cairo_set_source(cr, petals.get());
    cairo_fill(cr);
    ellipsePath(cr, cx, cy, 9, 9);
    Pattern heart = radial(cx - 2, cy - 2, 1, 10, {{0, 0xFFF8C0}, {1, 0xF0A020}});
    cairo_set_source(cr, heart.get());
    cairo_fill_preserve(cr);
    setColour(cr, 0x0E3A4A, 0.9);
    cairo_stroke(cr);
}

} // namespace

// r covers the whole leaf. Its upper 280 rows get only the two faint edge lines. Everything else
// fills lower = r.top + 280 down to r.bottom, each layer over the one before: body, sheen, rail
// with rivets, inset, emblem, stiles.
void paintDoorPanel(cairo_t* cr, const AtlasRect& r)
{
    const double x = r.left, y = r.top, w = r.width();
    const double lower = y + kGridRows;
    // Edges of the leaf over the grid: thin, half transparent.
    setColour(cr, 0x1C3A4C, 0.35);
    cairo_rectangle(cr, x, y, 1, kGridRows);
    cairo_rectangle(cr, x + w - 1, y, 1, kGridRows);
    cairo_fill(cr);

    // The solid lower part.
    Pattern body = linear(0, lower, 0, r.bottom, {{0, 0x4C8CA6}, {0.4, 0x2F6A86}, {1, 0x1D4660}});
    cairo_set_source(cr, body.get());
    cairo_rectangle(cr, x, lower, w, r.bottom - lower);
    cairo_fill(cr);
    // A horizontal gradient over the body darkens both sides and brightens a band just left of the
    // middle, so the flat leaf looks rounded.
    Pattern sheen(cairo_pattern_create_linear(x, 0, x + w, 0));
    addStop(sheen.get(), 0, 0x000000, 0.25);
    addStop(sheen.get(), 0.45, 0xFFFFFF, 0.12);
    addStop(sheen.get(), 1, 0x000000, 0.25);
    cairo_set_source(cr, sheen.get());
    cairo_rectangle(cr, x, lower, w, r.bottom - lower);
    cairo_fill(cr);
    // Top rail.
    Pattern rail = linear(0, lower, 0, lower + 14, {{0, 0xE0ECF4}, {0.35, 0x9AB4C6}, {1, 0x4E6C80}});
    cairo_set_source(cr, rail.get());
    cairo_rectangle(cr, x, lower, w, 14);
    cairo_fill(cr);
    // Rivets start 10 in and repeat every 22 along the middle of the 14-row rail; a 100-wide leaf
    // gets them at 10, 32, 54, 76 and 98.
    for (double rx = x + 10; rx < x + w; rx += 22)
        rivet(cr, rx, lower + 7);
    // Inset panel with an emblem.
    roundedRect(cr, x + 14, lower + 26, w - 28, r.bottom - lower - 40, 10);
    Pattern inset = linear(0, lower + 26, 0, r.bottom - 14, {{0, 0x1B4258}, {1, 0x2C6682}});
    cairo_set_source(cr, inset.get());
    cairo_fill_preserve(cr);
    setColour(cr, 0xA8D4E6, 0.8);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    roundedRect(cr, x + 19, lower + 31, w - 38, r.bottom - lower - 50, 7);
    setColour(cr, 0x0C2836, 0.6);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    doorEmblem(cr, x + w / 2, lower + 100);
    // Side stiles of the lower part.
    setColour(cr, 0x0C2836, 0.8);
    // Drawn last, the 2-pixel stiles cover the side ends of the body, sheen and rail.
    cairo_rectangle(cr, x, lower, 2, r.bottom - lower);
    cairo_rectangle(cr, x + w - 2, lower, 2, r.bottom - lower);
    cairo_fill(cr);
}

// The rim is 4 pixels wide and half of it lies outside the path, so the 3-pixel inset keeps it 1
// pixel inside r. The fill is clipped to the rounded path and painted at 84% opacity. Save and
// restore drop the clip but not the path, which the rim then strokes.
void paintMessageFrame(cairo_t* cr, const AtlasRect& r)
{
    const double x = r.left + 3, y = r.top + 3, w = r.width() - 6, h = r.height() - 6;
    roundedRect(cr, x, y, w, h, 16);
    Pattern fill = linear(0, y, 0, y + h, {{0, 0x203A78}, {1, 0x0A1438}});
    cairo_set_source(cr, fill.get());
    cairo_save(cr);
    cairo_clip_preserve(cr);
    cairo_paint_with_alpha(cr, 0.84);
    cairo_restore(cr);
    Pattern rim = linear(0, y, 0, y + h, {{0, 0xFFF6D8}, {0.5, 0xE8C070}, {1, 0xB07830}});
    cairo_set_source(cr, rim.get());
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    roundedRect(cr, x + 6, y + 6, w - 12, h - 12, 11);
    setColour(cr, 0x9CB8FF, 0.45);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // A soft sheen along the top edge.
    roundedRect(cr, x + 8, y + 8, w - 16, 26, 9);
    Pattern sheen = linear(0, y + 8, 0, y + 34, {{0, 0xFFFFFF}, {1, 0x203A78}});
    cairo_set_source(cr, sheen.get());
    cairo_save(cr);
    cairo_clip(cr);
    cairo_paint_with_alpha(cr, 0.12);
    cairo_restore(cr);
}

// A downward triangle, 20 wide and 14 tall, that drops 5 pixels per phase: phase 0 puts its top at
// r.top + 8, phase 1 at r.top + 13. Only phase 0 ends in the lighter orange.
void paintAdvanceCursor(cairo_t* cr, const AtlasRect& r, int phase)
{
    const double cx = r.left + 16, top = r.top + 8 + phase * 5;
    cairo_move_to(cr, cx - 10, top);
    cairo_line_to(cr, cx + 10, top);
    cairo_line_to(cr, cx, top + 14);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColour(cr, 0x1A1030);
    cairo_set_line_width(cr, 4);
    cairo_stroke_preserve(cr);
    Pattern fill = linear(0, top, 0, top + 14, {{0, 0xFFFBD0}, {1, phase == 0 ? 0xFFC030 : 0xFF8A30}});
    cairo_set_source(cr, fill.get());
    cairo_fill(cr);
}

void paintGaugePanel(cairo_t* cr, const AtlasRect& r)
{
    const double x = r.left, y = r.top;
    roundedRect(cr, x + 1, y + 1, r.width() - 2, r.height() - 2, 9);
    Pattern back = linear(0, y, 0, r.bottom, {{0, 0x2A3658}, {1, 0x121A34}});
    cairo_set_source(cr, back.get());
    cairo_fill_preserve(cr);
    setColour(cr, 0xC8D8FF, 0.7);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Troughs behind the two gauges (drawn at panel x 46, rows 3 and 37).
    for (double gy : {3.0, 37.0}) {
        // Each trough is one pixel larger on every side than its 512-by-26 gauge: x + 45 to x +
        // 559, gy - 1 to gy + 27.
        cairo_rectangle(cr, x + 45, y + gy - 1, 514, 28);
        setColour(cr, 0x05070F);
        cairo_fill(cr);
        for (int tick = 1; tick < 8; ++tick) {
            // Seven ticks split the 512-pixel gauge into eight 64-pixel parts, at x + 110, x + 174
            // and so on to x + 494.
            cairo_rectangle(cr, x + 46 + tick * 64, y + gy, 1, 26);
            setColour(cr, 0x26324E);
            cairo_fill(cr);
        }
    }
    // Labels: a cover cell for the cells gauge, a heart for life.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            // Nine 7-pixel squares on an 8-pixel pitch. The cells with an even i + j, the corners
            // and the middle, are pale blue, and the rest are white.
            cairo_rectangle(cr, x + 12 + i * 8, y + 4 + j * 8, 7, 7);
            setColour(cr, (i + j) % 2 ? 0xFFFFFF : 0xB8C8E8);
            cairo_fill(cr);
        }
    heartPath(cr, x + 23, y + 50, 24);
    Pattern heart = linear(0, y + 38, 0, y + 62, {{0, 0xFF9CB8}, {1, 0xE0204C}});
    cairo_set_source(cr, heart.get());
    cairo_fill_preserve(cr);
    setColour(cr, 0x40001A);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

// Dividers fall every 16 pixels from r.left + 16 while short of r.right, so none sits at the left
// edge; a 64-wide strip gets them at 16, 32 and 48. The white highlight in rows 3 and 4 is drawn
// last, over them.
void paintGaugeStrip(cairo_t* cr, const AtlasRect& r)
{
    Pattern body = linear(0, r.top, 0, r.bottom, {{0, 0xFFFFFF}, {0.3, 0xFFFFFF}, {0.55, 0xE8E8E8}, {1, 0xA8A8A8}});
    cairo_set_source(cr, body.get());
    cairo_rectangle(cr, r.left, r.top, r.width(), r.height());
    cairo_fill(cr);
    for (int x = r.left + 16; x < r.right; x += 16) {
        cairo_rectangle(cr, x, r.top + 2, 1, r.height() - 4);
        setColour(cr, 0x000000, 0.14);
        cairo_fill(cr);
    }
    cairo_rectangle(cr, r.left, r.top + 3, r.width(), 2);
    setColour(cr, 0xFFFFFF);
    cairo_fill(cr);
}

// The panel is filled and rimmed as the message frame is, with a 2-pixel inset and a 3-pixel rim.
// The eight row bands are 38 tall on a 41 pitch from r.top + 12. The last starts at r.top + 299
// and ends at r.top + 337.
void paintStaffPanel(cairo_t* cr, const AtlasRect& r)
{
    const double x = r.left + 2, y = r.top + 2, w = r.width() - 4, h = r.height() - 4;
    roundedRect(cr, x, y, w, h, 18);
    Pattern fill = linear(0, y, 0, y + h, {{0, 0x241848}, {1, 0x0C0A24}});
    cairo_set_source(cr, fill.get());
    cairo_save(cr);
    cairo_clip_preserve(cr);
    cairo_paint_with_alpha(cr, 0.84);
    cairo_restore(cr);
    setColour(cr, 0xF0C8FF);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // Rows start 15 pixels below the panel's top and are 41 apart.
    for (int row = 0; row < 8; ++row) {
        const double ry = r.top + 12 + row * 41;
        roundedRect(cr, r.left + 16, ry, r.width() - 32, 38, 8);
        setColour(cr, row % 2 ? 0xFFFFFF : 0xC8A8FF, 0.07);
        cairo_fill(cr);
    }
    // A faint 2-pixel divider 192 from the left, keeping 18 rows clear at the top and the bottom.
    cairo_rectangle(cr, r.left + 192, r.top + 18, 2, r.height() - 36);
    setColour(cr, 0xF0C8FF, 0.35);
    cairo_fill(cr);
}

} // namespace stdgen
