// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Icon, shot and mark records of the atlas.
#include <cmath>

#include "tools/stdgen/AtlasPainter.h"
#include "tools/stdgen/Shapes.h"

namespace stdgen {

namespace {

constexpr uint32_t kInk = 0x1A1430;

// Strokes the current path in ink and keeps it, so the caller's following fill covers the inner
// half of the line: width 2 leaves a 1-pixel outline.
void strokeInk(cairo_t* cr, double width)
{
    setColour(cr, kInk);
    cairo_set_line_width(cr, width);
    cairo_stroke_preserve(cr);
}

// A teardrop with its tip size above cy. Its bottom is an arc of radius 0.6 size, centred 0.3 size
// below cy, so size 3.5 reaches 3.15 below cy. The new sub-path keeps it from joining the previous
// drop.
void drop(cairo_t* cr, double cx, double cy, double size)
{
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy - size);
    cairo_curve_to(cr, cx + size * 0.2, cy - size * 0.4, cx + size * 0.65, cy, cx + size * 0.6, cy + size * 0.3);
    cairo_arc(cr, cx, cy + size * 0.3, size * 0.6, 0, M_PI);
    cairo_curve_to(cr, cx - size * 0.65, cy, cx - size * 0.2, cy - size * 0.4, cx, cy - size);
    cairo_close_path(cr);
}

// Three puffs with the middle one raised. Under them, a rectangle from cy + 2 to cy + 9 scale
// units matches the outer puffs' bottoms and gives the cloud a flat base.
void cloud(cairo_t* cr, double cx, double cy, double scale)
{
    ellipsePath(cr, cx - 11 * scale, cy + 2 * scale, 9 * scale, 7 * scale);
    ellipsePath(cr, cx, cy - 3 * scale, 11 * scale, 10 * scale);
    ellipsePath(cr, cx + 12 * scale, cy + 2 * scale, 9 * scale, 7 * scale);
    cairo_rectangle(cr, cx - 11 * scale, cy + 2 * scale, 23 * scale, 7 * scale);
}

// Twelve ticks at 30-degree steps, clockwise from twelve o'clock, with y growing downward. The
// quarter ticks start at 0.72 radius and the others at 0.82, and all end at 0.92; radius 9.4 makes
// the long ones run from 6.8 to 8.6.
void clockFace(cairo_t* cr, double cx, double cy, double radius, double tickWidth)
{
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6;
        const double inner = radius * (i % 3 == 0 ? 0.72 : 0.82);
        cairo_move_to(cr, cx + std::sin(a) * inner, cy - std::cos(a) * inner);
        cairo_line_to(cr, cx + std::sin(a) * radius * 0.92, cy - std::cos(a) * radius * 0.92);
    }
    setColour(cr, 0x3A2A50);
    cairo_set_line_width(cr, tickWidth);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// Angle 0 points straight up and grows clockwise, as on clockFace; 0.62 pi, about 112 degrees,
// lies between the three and four o'clock ticks.
void hand(cairo_t* cr, double cx, double cy, double angle, double length, double width, uint32_t colour)
{
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + std::sin(angle) * length, cy - std::cos(angle) * length);
    setColour(cr, colour);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// Draws the crown, side button, case and face, in that order; ink is the outline width, and the
// face gets no outline.
void stopwatch(cairo_t* cr, double cx, double cy, double radius, double ink)
{
    // Crown and side button.
    roundedRect(cr, cx - radius * 0.16, cy - radius * 1.32, radius * 0.32, radius * 0.26, radius * 0.06);
    roundedRect(cr, cx - radius * 0.07, cy - radius * 1.1, radius * 0.14, radius * 0.16, 0.5);
    strokeInk(cr, ink);
    Pattern metal = linear(cx - radius, 0, cx + radius, 0, {{0, 0xC89030}, {0.4, 0xFFE9A0}, {1, 0xB07820}});
    cairo_set_source(cr, metal.get());
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // The button is built in a frame turned 45 degrees clockwise about the centre, so it sits on
    // the case's upper right. Restore brings back the old transform but keeps the path.
    cairo_rotate(cr, M_PI / 4);
    roundedRect(cr, -radius * 0.1, -radius * 1.18, radius * 0.2, radius * 0.24, radius * 0.05);
    cairo_restore(cr);
    strokeInk(cr, ink);
    cairo_set_source(cr, metal.get());
    cairo_fill(cr);
    // Case and face.
    ellipsePath(cr, cx, cy, radius, radius);
    strokeInk(cr, ink);
    Pattern rim =
        linear(cx - radius, cy - radius, cx + radius, cy + radius, {{0, 0xFFF0B0}, {0.5, 0xF0B030}, {1, 0xA86A10}});
    cairo_set_source(cr, rim.get());
    cairo_fill(cr);
    // The face covers all of the case but an outer ring 0.18 radius wide, which shows as the gold
    // rim.
    ellipsePath(cr, cx, cy, radius * 0.82, radius * 0.82);
    Pattern face =
        radial(cx - radius * 0.25, cy - radius * 0.3, radius * 0.1, radius * 0.95, {{0, 0xFFFFFF}, {1, 0xE4ECF8}});
    cairo_set_source(cr, face.get());
    cairo_fill(cr);
}

} // namespace

// The canopy's upper half circle ends at its right end. The loop then runs right to left, i from 3
// to 0, so each scallop starts where the last one stopped. Each bites 3.25 up into the canopy, and
// the four span its 26-pixel width.
void paintRainIcon(cairo_t* cr, const AtlasRect& r)
{
    const double cx = r.left + 16, cy = r.top + 13;
    // Umbrella canopy with scalloped rim.
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, 13, M_PI, 2 * M_PI);
    for (int i = 3; i >= 0; --i)
        cairo_arc_negative(cr, cx - 9.75 + i * 6.5, cy, 3.25, 0, M_PI);
    cairo_close_path(cr);
    strokeInk(cr, 2);
    Pattern canopy = linear(0, cy - 13, 0, cy, {{0, 0x9CE4FF}, {1, 0x2A78E0}});
    cairo_set_source(cr, canopy.get());
    cairo_fill(cr);
    // Shaft and hook.
    cairo_move_to(cr, cx, cy - 1);
    cairo_line_to(cr, cx, cy + 12);
    cairo_arc_negative(cr, cx - 3, cy + 12, 3, 0, M_PI);
    setColour(cr, kInk);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    drop(cr, r.left + 6, r.top + 24, 3.5);
    drop(cr, r.left + 26, r.top + 22, 3.5);
    strokeInk(cr, 1.2);
    setColour(cr, 0x6CC8FF);
    cairo_fill(cr);
}

void paintHealthIcon(cairo_t* cr, const AtlasRect& r)
{
    const double cx = r.left + 16, cy = r.top + 16;
    heartPath(cr, cx, cy + 1, 30);
    strokeInk(cr, 2);
    Pattern fill = radial(cx - 5, cy - 5, 1, 18, {{0, 0xFFC4D4}, {0.6, 0xFF4F7A}, {1, 0xD01848}});
    cairo_set_source(cr, fill.get());
    cairo_fill(cr);
    // The cross arms are 13 long and 5 thick, both centred half a pixel below cy, near the heart's
    // centre one pixel below it.
    cairo_rectangle(cr, cx - 2.5, cy - 6, 5, 13);
    cairo_rectangle(cr, cx - 6.5, cy - 2, 13, 5);
    setColour(cr, 0xFFFFFF);
    cairo_fill(cr);
    ellipsePath(cr, cx - 7, cy - 6, 2.5, 1.6);
    setColour(cr, 0xFFFFFF, 0.8);
    cairo_fill(cr);
}

void paintTimeIcon(cairo_t* cr, const AtlasRect& r)
{
    const double cx = r.left + 16, cy = r.top + 18;
    // The crown rises 1.32 × 11.5 ≈ 15.2 above the centre, so its top lands 2.8 rows below r.top.
    // The face radius, 0.82 × 11.5 ≈ 9.4, is the clockFace radius.
    stopwatch(cr, cx, cy, 11.5, 1.8);
    clockFace(cr, cx, cy, 9.4, 1.2);
    hand(cr, cx, cy, 0, 7, 1.8, 0x3A2A50);
    hand(cr, cx, cy, M_PI * 0.62, 5, 1.8, 0xE03040);
}

void paintItemBox(cairo_t* cr, const AtlasRect& r)
{
    const double x = r.left, y = r.top;
    // Box with lid.
    roundedRect(cr, x + 3, y + 12, 22, 18, 2);
    strokeInk(cr, 2);
    Pattern body = linear(0, y + 12, 0, y + 30, {{0, 0xB07CFF}, {1, 0x6A30C8}});
    cairo_set_source(cr, body.get());
    cairo_fill(cr);
    roundedRect(cr, x + 1.5, y + 8, 25, 7, 2);
    strokeInk(cr, 2);
    Pattern lid = linear(0, y + 8, 0, y + 15, {{0, 0xD8B8FF}, {1, 0x9A60F0}});
    cairo_set_source(cr, lid.get());
    cairo_fill(cr);
    // Ribbon and bow.
    cairo_rectangle(cr, x + 11.5, y + 8, 5, 22);
    setColour(cr, 0xFFD840);
    cairo_fill(cr);
    ellipsePath(cr, x + 9, y + 5, 4.5, 3.2);
    ellipsePath(cr, x + 19, y + 5, 4.5, 3.2);
    strokeInk(cr, 1.5);
    setColour(cr, 0xFFD840);
    cairo_fill(cr);
    // A question mark promising a surprise.
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 13);
    cairo_move_to(cr, x + 4.5, y + 27);
    // Both question marks join one path, so one dark stroke and one white fill draw them.
    cairo_text_path(cr, "?");
    cairo_move_to(cr, x + 17.5, y + 27);
    cairo_text_path(cr, "?");
    setColour(cr, 0x2A0A60);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke_preserve(cr);
    setColour(cr, 0xFFFFFF);
    cairo_fill(cr);
}

void paintShotSprite(cairo_t* cr, const AtlasRect& r)
{
    const double cx = r.left + 5, cy = r.top + 5;
    ellipsePath(cr, cx, cy, 5, 5);
    Pattern glow = radial(cx - 1, cy - 1, 0, 5, {{0, 0xFFFFFF}, {0.35, 0xFFF27A}, {0.75, 0xFF8A20}, {1, 0xC83000}});
    cairo_set_source(cr, glow.get());
    cairo_fill(cr);
}

void paintRainSprite(cairo_t* cr, const AtlasRect& r)
{
    const double cx = r.left + 28;
    for (int i = 0; i < 7; ++i) {
        // Streak tops are staggered by (i × 7) mod 18: offsets 0, 7, 14, 3, 10, 17 and 6 below
        // r.top + 30. Each streak falls 8 rows while slanting 3 pixels left.
        const double dx = r.left + 9 + i * 6.5, dy = r.top + 30 + (i * 7) % 18;
        cairo_move_to(cr, dx + 2, dy);
        cairo_line_to(cr, dx - 1, dy + 8);
    }
    setColour(cr, 0x1A4A90);
    cairo_set_line_width(cr, 3.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke_preserve(cr);
    setColour(cr, 0x9CE0FF);
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
    cloud(cr, cx, r.top + 15, 1.45);
    strokeInk(cr, 2.2);
    Pattern grey = linear(0, r.top, 0, r.top + 30, {{0, 0xFFFFFF}, {1, 0x8A9CB8}});
    cairo_set_source(cr, grey.get());
    cairo_fill(cr);
}

// The stopwatch has radius 100 at (109, 144), so the crown reaches r.top + 12 and the case r.top +
// 244. STOP sits under the pivot. The hands are drawn over it, the pivot dot covers their roots,
// and the glass highlight comes last.
void paintClockSprite(cairo_t* cr, const AtlasRect& r)
{
    const double cx = r.left + 109, cy = r.top + 144, radius = 100;
    stopwatch(cr, cx, cy, radius, 6);
    clockFace(cr, cx, cy, radius * 0.8, 5);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 20);
    cairo_move_to(cr, cx - 30, cy + 40);
    cairo_text_path(cr, "STOP");
    setColour(cr, 0xE03040);
    cairo_fill(cr);
    hand(cr, cx, cy, 0, 60, 7, 0x3A2A50);
    hand(cr, cx, cy, M_PI * 0.6, 72, 4, 0xE03040);
    ellipsePath(cr, cx, cy, 8, 8);
    setColour(cr, 0x3A2A50);
    cairo_fill(cr);
    // Glass highlight.
    ellipsePath(cr, cx - 30, cy - 42, 30, 16);
    setColour(cr, 0xFFFFFF, 0.45);
    cairo_fill(cr);
}

void paintShotMark(cairo_t* cr, const AtlasRect& r)
{
    // A miss lands on the white cover: a deep orange burst with a dark rim
    // stands out there, where a pale one would vanish.
    const double cx = r.left + 16, cy = r.top + 16;
    // The burst is filled first and outlined after, so the whole 1.8-pixel dark line shows, with
    // round joins at the points.
    starPath(cr, cx, cy, 15, 6.5, 8, 0.2);
    Pattern burst = radial(cx, cy, 0, 15, {{0, 0xFFE040}, {0.45, 0xFF7A10}, {1, 0xD02800}});
    cairo_set_source(cr, burst.get());
    cairo_fill_preserve(cr);
    setColour(cr, 0x501000);
    cairo_set_line_width(cr, 1.8);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void paintRestoreMark(cairo_t* cr, const AtlasRect& r)
{
    const double cx = r.left + 28, cy = r.top + 28;
    ellipsePath(cr, cx, cy, 24, 24);
    setColour(cr, 0x20C890, 0.9);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    ellipsePath(cr, cx, cy, 18, 18);
    setColour(cr, 0xB8FFE0, 0.8);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Eight small stars sit on the outer ring at 45-degree steps, i = 1 at about (cx + 17, cy +
    // 17), and one white fill draws them all.
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4;
        starPath(cr, cx + std::cos(a) * 24, cy + std::sin(a) * 24, 4.5, 1.5, 4);
    }
    setColour(cr, 0xFFFFFF);
    cairo_fill(cr);
    // Both rectangles wind the same way, so under cairo's default winding rule the fill after the
    // stroke covers the outline where they cross, leaving one plus-shaped border.
    cairo_rectangle(cr, cx - 3.5, cy - 10, 7, 20);
    cairo_rectangle(cr, cx - 10, cy - 3.5, 20, 7);
    setColour(cr, 0x10885C);
    cairo_set_line_width(cr, 2);
    cairo_stroke_preserve(cr);
    setColour(cr, 0xB8FFE0);
    cairo_fill(cr);
}

} // namespace stdgen
