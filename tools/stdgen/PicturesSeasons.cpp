// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Seasonal scenes: cherry blossoms by a river, an autumn waterfall.
#include <cmath>

#include "tools/stdgen/Pictures.h"

namespace stdgen {

namespace {

// Paints two seasonal scenes, cherry blossoms by a river and an autumn waterfall, onto a Scenery
// of 640 by 480. It uses Scenery's sky, ridge, foliage, flower, glow and shimmer helpers together
// with direct cairo paths. Each paint function draws from back to front: sky and hills, then
// water, then trees, then a scatter of falling petals or leaves and finally grain. All random
// values come from the shared Scenery in call order, so reordering calls or loop counts changes
// every later random placement.
void blossomTree(Scenery& s, double x, double baseY, double size)
{
    cairo_t* cr = s.cr();
    cairo_move_to(cr, x - size * 0.08, baseY);
    // The trunk is closed by two mirrored-ish curves. It narrows from 0.18 size wide at the base
    // to 0.06 at 0.9 size up.
    cairo_curve_to(cr, x - size * 0.05, baseY - size * 0.4, x + size * 0.1, baseY - size * 0.6, x, baseY - size * 0.9);
    cairo_line_to(cr, x + size * 0.06, baseY - size * 0.9);
    cairo_curve_to(cr, x + size * 0.16, baseY - size * 0.6, x + size * 0.05, baseY - size * 0.4, x + size * 0.1, baseY);
    cairo_close_path(cr);
    setColour(cr, 0x4A2A28);
    cairo_fill(cr);
    for (int b = 0; b < 4; ++b) {
        // The four branches start at 0.7 size up and fan out around straight up, at offsets of
        // -0.9, -0.3, 0.3 and 0.9 radians.
        const double a = -M_PI / 2 + (b - 1.5) * 0.6;
        cairo_move_to(cr, x, baseY - size * 0.7);
        cairo_line_to(cr, x + std::cos(a) * size * 0.5, baseY - size * 0.7 + std::sin(a) * size * 0.4);
        setColour(cr, 0x4A2A28);
        cairo_set_line_width(cr, size * 0.03);
        cairo_stroke(cr);
    }
    // One large crown and two side clumps share the same light and dark pinks.
    s.foliage(x, baseY - size * 0.95, size * 0.62, size * 0.36, 0xFFE4EE, 0xE070A0);
    s.foliage(x - size * 0.35, baseY - size * 0.72, size * 0.3, size * 0.2, 0xFFE4EE, 0xE070A0);
    s.foliage(x + size * 0.38, baseY - size * 0.75, size * 0.3, size * 0.2, 0xFFE4EE, 0xE070A0);
    // The number of blossoms equals the integer tree size, so a 260 tree gets 260. Taking the
    // square root of the radius draw spreads them evenly over the crown's ellipse, instead of
    // crowding the centre.
    for (int i = 0; i < static_cast<int>(size); ++i) {
        const double a = s.uniform(0, 2 * M_PI), d = std::sqrt(s.uniform(0, 1));
        const double px = x + std::cos(a) * d * size * 0.6, py = baseY - size * 0.9 + std::sin(a) * d * size * 0.35;
        s.flower(px, py, size * 0.02 + 1.5, 0xFFD0E0, 0xFF6A90);
    }
}

void autumnTree(Scenery& s, double x, double baseY, double size)
{
    static constexpr uint32_t kLeaves[] = {0xE8401E, 0xF08A1E, 0xF0C030, 0xC8282A};
    // The draw truncates to 0 to 3. The % 4 also keeps the index inside the table.
    const uint32_t leaf = kLeaves[static_cast<int>(s.uniform(0, 4)) % 4];
    // The shade is the leaf colour mixed halfway towards a dark colour.
    s.roundTree(x, baseY, size, leaf, mix(leaf, 0x3A0A0A, 0.5));
}

void cliff(Scenery& s, double top)
{
    cairo_t* cr = s.cr();
    // The rock face covers everything from top to the bottom of the canvas. Later layers are drawn
    // over it.
    cairo_rectangle(cr, 0, top, s.width(), s.height() - top);
    Pattern rock = linear(0, top, 0, s.height(), {{0, 0x6A5A50}, {1, 0x3A3028}});
    cairo_set_source(cr, rock.get());
    cairo_fill(cr);
    // Dark cracks and hollows in the rock.
    s.perPixelIn(0, static_cast<int>(top), s.width(), s.height(), [&](int x, int y) {
        const double n = s.noise(x, y, 30, 4);
        // Darkness starts where the noise passes 0.3 and reaches at most 0.42 alpha at noise 1.
        return argb(std::clamp((n - 0.3) * 0.6, 0.0, 1.0), 0x000000);
    });
}

void waterfall(Scenery& s)
{
    cairo_t* cr = s.cr();
    Pattern water = linear(260, 0, 380, 0, {{0, 0xB8E0F8}, {0.5, 0xFFFFFF}, {1, 0xA8D0F0}});
    // The fall widens from 100 pixels at y 160 to 140 at y 380. The horizontal gradient makes its
    // middle brightest.
    cairo_move_to(cr, 270, 160);
    cairo_line_to(cr, 370, 160);
    cairo_line_to(cr, 390, 380);
    cairo_line_to(cr, 250, 380);
    cairo_close_path(cr);
    cairo_set_source(cr, water.get());
    cairo_fill(cr);
    for (int i = 0; i < 120; ++i) {
        const double x = s.uniform(262, 380), top = s.uniform(160, 250), bottom = s.uniform(280, 380);
        cairo_move_to(cr, x, top);
        // Each streak leans away from x 320 by a tenth of its distance from it. A streak at x 380
        // ends 6 pixels further right, so the streaks fan out with the water.
        cairo_line_to(cr, x + (x - 320) * 0.1, bottom);
        setColour(cr, s.chance(0.5) ? 0x90C0E8 : 0xFFFFFF, 0.6);
        cairo_set_line_width(cr, s.uniform(0.8, 2));
        cairo_stroke(cr);
    }
}

void mistyPool(Scenery& s)
{
    cairo_t* cr = s.cr();
    // The pool ellipse, centred at (320, 410) and reaching up to y 350, covers the foot of the
    // waterfall at y 380.
    ellipsePath(cr, 320, 410, 260, 60);
    Pattern pool = linear(0, 360, 0, 470, {{0, 0x6AB0D0}, {1, 0x2A6A8A}});
    cairo_set_source(cr, pool.get());
    cairo_fill(cr);
    s.shimmer(370, 460, 0xFFFFFF, 120, 0.5);
    // Sixteen soft white glows around the foot of the fall build up the mist.
    for (int i = 0; i < 16; ++i) {
        const double x = 320 + s.uniform(-120, 120), y = 380 + s.uniform(-20, 20), r = s.uniform(30, 60);
        s.glow(x, y, r, 0xFFFFFF, 0.35);
    }
}

// Trees on both banks, back to front.
void autumnBanks(Scenery& s)
{
    // The first eighteen trees alternate between banks and stand higher up, between y 190 and 300,
    // with sizes 50 to 90, so they read as far away. They leave x 240 to 400 clear for the fall.
    for (int i = 0; i < 18; ++i) {
        const bool left = i % 2 == 0;
        const double x = left ? s.uniform(-20, 240) : s.uniform(400, 660);
        const double y = s.uniform(190, 300), size = s.uniform(50, 90);
        autumnTree(s, x, y, size);
    }
    // The eight near trees are larger, between 110 and 160, with bases from y 420 to past the
    // bottom edge. They are drawn after the far trees, so they cover them, and they keep x 170 to
    // 470 clear.
    for (int i = 0; i < 8; ++i) {
        const bool left = i % 2 == 0;
        const double x = left ? s.uniform(-30, 170) : s.uniform(470, 670);
        const double y = s.uniform(420, 490), size = s.uniform(110, 160);
        autumnTree(s, x, y, size);
    }
}

} // namespace

void paintCherryRiver(Scenery& s)
{
    s.sky(0, 260, {{0, 0x8AC4F0}, {1, 0xF4E8F4}});
    for (int i = 0; i < 4; ++i) {
        const double x = s.uniform(0, 640), y = s.uniform(30, 140), w = s.uniform(120, 200);
        s.cloud(x, y, w, 30, 0xFFFFFF, 0xE8D8EC, 0.8);
    }
    s.ridge(210, 40, 0.55, 0xA0B4D8, 0xB8C8E0);
    s.ridge(250, 20, 0.5, 0x90C080, 0xA8D090);
    cairo_t* cr = s.cr();
    // The river widens towards us.
    cairo_move_to(cr, 300, 250);
    cairo_curve_to(cr, 260, 300, 380, 360, 180, 480);
    cairo_line_to(cr, 480, 480);
    cairo_curve_to(cr, 520, 380, 330, 310, 330, 250);
    cairo_close_path(cr);
    Pattern river = linear(0, 250, 0, 480, {{0, 0xD8F0FF}, {1, 0x4A9AD8}});
    cairo_set_source(cr, river.get());
    cairo_fill(cr);
    // The shimmer spans y 260 to the bottom edge. It is drawn across the whole width, not only
    // over the river.
    s.shimmer(260, 480, 0xFFFFFF, 120, 0.5);
    // A red bridge over it.
    cairo_move_to(cr, 230, 330);
    cairo_curve_to(cr, 280, 300, 380, 300, 430, 330);
    setColour(cr, 0xC8282A);
    cairo_set_line_width(cr, 9);
    cairo_stroke(cr);
    // Posts every 22 pixels hang from the arch. Their tops rise by 0.12 per pixel towards the
    // middle at x 330, roughly following the curve.
    for (double x = 245; x < 425; x += 22) {
        cairo_rectangle(cr, x, 310 + std::abs(x - 330) * 0.12, 3, 22);
        setColour(cr, 0xA02020);
        cairo_fill(cr);
    }
    // The near trees go in before the two small ones at y 280. The small ones can therefore
    // overlap the big crowns where they meet.
    blossomTree(s, 90, 420, 260);
    blossomTree(s, 560, 400, 220);
    blossomTree(s, 420, 280, 90);
    blossomTree(s, 200, 280, 80);
    // The petals fall over the whole picture, with up to 60 percent paleness towards white.
    for (int i = 0; i < 160; ++i) {
        const double x = s.uniform(0, 640), y = s.uniform(0, 480), pale = s.uniform(0, 0.6);
        ellipsePath(cr, x, y, 2.6, 1.6);
        setColour(cr, mix(0xFFC8DC, 0xFFFFFF, pale), 0.85);
        cairo_fill(cr);
    }
    s.grain(3);
}

void paintAutumnFalls(Scenery& s)
{
    s.sky(0, 200, {{0, 0x6AA8E0}, {1, 0xE8F0F4}});
    // The ridge peeks out above y 150, where the cliff begins. The waterfall, pool and trees are
    // then layered over the cliff in that order.
    s.ridge(150, 30, 0.55, 0x8A7A9A, 0xA08A9A);
    cliff(s, 150);
    waterfall(s);
    mistyPool(s);
    autumnBanks(s);
    cairo_t* cr = s.cr();
    // Falling leaves are scattered over every layer, half in each of two colours.
    for (int i = 0; i < 120; ++i) {
        const double x = s.uniform(0, 640), y = s.uniform(0, 480);
        ellipsePath(cr, x, y, 3, 2);
        setColour(cr, s.chance(0.5) ? 0xF06A20 : 0xE8C030, 0.9);
        cairo_fill(cr);
    }
    s.grain(3);
}

} // namespace stdgen
