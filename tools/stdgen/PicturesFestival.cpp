// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Evening scenes: a forest of glowing mushrooms, fireworks over a fair.
#include <cmath>

#include "tools/stdgen/Pictures.h"

namespace stdgen {

namespace {

void firework(Scenery& s, double cx, double cy, double radius, uint32_t colour, uint32_t tip)
{
    cairo_t* cr = s.cr();
    cairo_save(cr);
    // Additive blending makes overlapping rays and glows brighten each other; the save and restore
    // confine it to this firework.
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    s.glow(cx, cy, radius * 1.2, colour, 0.25);
    const int rays = 48;
    for (int i = 0; i < rays; ++i) {
        // 48 evenly spaced rays get a jitter of 0.03 rad, each reaching 80 to 100% of the radius.
        const double a = i * 2 * M_PI / rays + s.uniform(-0.03, 0.03);
        const double reach = radius * s.uniform(0.8, 1.0);
        // Sparks fall a little as they fly out.
        const double ex = cx + std::cos(a) * reach, ey = cy + std::sin(a) * reach + reach * 0.12;
        Pattern ray(cairo_pattern_create_linear(cx, cy, ex, ey));
        // The ray is transparent at the centre, 60% opaque at 0.7 of the way, and near-opaque in
        // the tip colour at the end.
        addStop(ray.get(), 0, colour, 0);
        addStop(ray.get(), 0.7, colour, 0.6);
        addStop(ray.get(), 1, tip, 0.95);
        // The stroke starts at a quarter of the reach, leaving the burst's centre hollow, and
        // bends so it arrives at the end from above.
        cairo_move_to(cr, cx + std::cos(a) * reach * 0.25, cy + std::sin(a) * reach * 0.25);
        cairo_curve_to(cr, cx + std::cos(a) * reach * 0.6, cy + std::sin(a) * reach * 0.6, ex, ey - reach * 0.08, ex,
                       ey);
        cairo_set_source(cr, ray.get());
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
        s.glow(ex, ey, 5, tip, 0.9);
    }
    cairo_restore(cr);
}

void ferrisWheel(Scenery& s, double cx, double cy, double r)
{
    cairo_t* cr = s.cr();
    static constexpr uint32_t kCars[] = {0xFF5070, 0xFFD040, 0x50D0FF, 0x80FF80, 0xFF90FF, 0xFFA040};
    // The legs are drawn first, so the spokes and rim cover their join at the hub.
    cairo_move_to(cr, cx - r * 0.55, cy + r * 1.35);
    cairo_line_to(cr, cx, cy);
    cairo_line_to(cr, cx + r * 0.55, cy + r * 1.35);
    setColour(cr, 0x20183A);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    // Sixteen spokes, every pi / 8, are stroked together.
    for (int i = 0; i < 16; ++i) {
        const double a = i * M_PI / 8;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + std::cos(a) * r, cy + std::sin(a) * r);
    }
    setColour(cr, 0xC8C8FF, 0.6);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    setColour(cr, 0xFFFFFF, 0.8);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // 48 lights, every 7.5 degrees, cycle through six colours.
    for (int i = 0; i < 48; ++i) {
        const double a = i * M_PI / 24;
        s.glow(cx + std::cos(a) * r, cy + std::sin(a) * r, 5, kCars[i % 6], 0.9);
    }
    for (int i = 0; i < 8; ++i) {
        // Eight cars sit every pi / 4, turned 0.2 rad off the spokes. Each hangs just below its
        // rim point and has a lit window.
        const double a = i * M_PI / 4 + 0.2;
        const double gx = cx + std::cos(a) * r, gy = cy + std::sin(a) * r;
        roundedRect(cr, gx - 7, gy + 2, 14, 12, 3);
        setColour(cr, kCars[i % 6]);
        cairo_fill(cr);
        cairo_rectangle(cr, gx - 4, gy + 5, 8, 4);
        setColour(cr, 0xFFF4C0);
        cairo_fill(cr);
    }
    s.glow(cx, cy, 10, 0xFFFFFF, 0.9);
}

void stringOfLights(Scenery& s, double x0, double x1, double y, double sag)
{
    cairo_t* cr = s.cr();
    cairo_move_to(cr, x0, y);
    // Both control points sit sag below the ends, so the wire's lowest point is 0.75 sag down, at
    // the middle.
    cairo_curve_to(cr, x0 + (x1 - x0) / 3, y + sag, x0 + (x1 - x0) * 2 / 3, y + sag, x1, y);
    setColour(cr, 0x100818);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    static constexpr uint32_t kBulbs[] = {0xFF4040, 0xFFD040, 0x40FF80, 0x40A0FF};
    for (int i = 1; i < 12; ++i) {
        const double t = i / 12.0, u = 1 - t;
        const double x = x0 + (x1 - x0) * t;
        // 3 u t sag is the curve's exact height at t for these control points, so each bulb hangs
        // on the wire. The ends, i = 0 and 12, are skipped.
        const double yy = y + 3 * u * t * sag;
        s.glow(x, yy + 2, 7, kBulbs[i % 4], 0.9);
    }
}

void tent(Scenery& s, double x, double base, double w, uint32_t stripe)
{
    cairo_t* cr = s.cr();
    cairo_rectangle(cr, x - w / 2, base - w * 0.5, w, w * 0.5);
    setColour(cr, 0xF4ECE0);
    cairo_fill(cr);
    // Stripes come every w/6 and are each w/12 wide, so the walls are half stripe and half white.
    for (double sx = x - w / 2; sx < x + w / 2; sx += w / 6) {
        cairo_rectangle(cr, sx, base - w * 0.5, w / 12, w * 0.5);
        setColour(cr, stripe);
        cairo_fill(cr);
    }
    // The roof overhangs the walls by 0.1 w on each side.
    cairo_move_to(cr, x - w * 0.6, base - w * 0.5);
    cairo_line_to(cr, x, base - w * 0.95);
    cairo_line_to(cr, x + w * 0.6, base - w * 0.5);
    cairo_close_path(cr);
    setColour(cr, stripe);
    cairo_fill(cr);
    s.glow(x, base - w * 0.25, w * 0.6, 0xFFC060, 0.35);
}

void mushroom(Scenery& s, double x, double base, double size, uint32_t cap, uint32_t glow)
{
    cairo_t* cr = s.cr();
    // The glow goes first so the mushroom is drawn over it.
    s.glow(x, base - size * 0.8, size * 1.6, glow, 0.35);
    cairo_move_to(cr, x - size * 0.18, base);
    cairo_curve_to(cr, x - size * 0.12, base - size * 0.4, x - size * 0.16, base - size * 0.6, x - size * 0.1,
                   base - size * 0.8);
    cairo_line_to(cr, x + size * 0.1, base - size * 0.8);
    cairo_curve_to(cr, x + size * 0.16, base - size * 0.6, x + size * 0.12, base - size * 0.4, x + size * 0.18, base);
    cairo_close_path(cr);
    Pattern stem = linear(x - size * 0.2, 0, x + size * 0.2, 0, {{0, 0xFFF4E0}, {1, 0xC8B8A0}});
    cairo_set_source(cr, stem.get());
    cairo_fill(cr);
    cairo_move_to(cr, x - size * 0.6, base - size * 0.75);
    cairo_curve_to(cr, x - size * 0.6, base - size * 1.35, x + size * 0.6, base - size * 1.35, x + size * 0.6,
                   base - size * 0.75);
    cairo_curve_to(cr, x + size * 0.3, base - size * 0.85, x - size * 0.3, base - size * 0.85, x - size * 0.6,
                   base - size * 0.75);
    cairo_close_path(cr);
    // The highlight is centred up and left on the cap, blending from half white to the cap colour.
    Pattern top =
        radial(x - size * 0.2, base - size * 1.15, size * 0.05, size * 0.8, {{0, mix(cap, 0xFFFFFF, 0.5)}, {1, cap}});
    cairo_set_source(cr, top.get());
    cairo_fill(cr);
    // Five pale spots are scattered over the cap's height.
    for (int i = 0; i < 5; ++i) {
        const double dx = s.uniform(-0.4, 0.4) * size, dy = s.uniform(0.85, 1.1) * size,
                     r = s.uniform(0.05, 0.09) * size;
        ellipsePath(cr, x + dx, base - dy, r, r * 0.8);
        setColour(cr, 0xFFFFFF, 0.85);
        cairo_fill(cr);
    }
}

} // namespace

void paintMushroomForest(Scenery& s)
{
    s.sky(0, 480, {{0, 0x1A1040}, {0.5, 0x2A3A6A}, {1, 0x1A3A3A}});
    s.glow(320, 160, 320, 0x8AE0C0, 0.3);
    cairo_t* cr = s.cr();
    // Tall trunks, far ones pale in the mist.
    for (int layer = 0; layer < 3; ++layer) {
        const uint32_t bark = mix(0x4A6A7A, 0x1A1420, layer / 2.0);
        for (int i = 0; i < 7; ++i) {
            const double x = s.uniform(-20, 660), w = s.uniform(14, 30) * (1 + layer * 0.6);
            cairo_rectangle(cr, x - w / 2, 0, w, 480);
            Pattern p = linear(x - w / 2, 0, x + w / 2, 0, {{0, mix(bark, 0xFFFFFF, 0.15)}, {1, bark}});
            cairo_set_source(cr, p.get());
            cairo_fill(cr);
        }
        s.sky(330 + layer * 30, 480, {{0, mix(0x2A5A4A, 0x10281E, layer / 2.0)}, {1, 0x0A1A14}});
    }
    s.foliage(80, 20, 160, 70, 0x3A7A5A, 0x0E2A22);
    s.foliage(520, 10, 200, 80, 0x3A7A5A, 0x0E2A22);
    mushroom(s, 200, 440, 120, 0xE84A6A, 0xFF90B0);
    mushroom(s, 430, 420, 80, 0x5AB0FF, 0x90E0FF);
    mushroom(s, 520, 450, 60, 0xFFB040, 0xFFE090);
    mushroom(s, 90, 420, 50, 0xB070FF, 0xD0A0FF);
    mushroom(s, 330, 400, 40, 0x60E0A0, 0xA0FFD0);
    // Seventy fireflies are scattered through the middle of the picture.
    for (int i = 0; i < 70; ++i) {
        const double x = s.uniform(0, 640), y = s.uniform(120, 460), r = s.uniform(3, 8);
        s.glow(x, y, r, 0xE0FF80, 0.9);
    }
    s.grain(2);
}

void paintFireworksFair(Scenery& s)
{
    s.sky(0, 400, {{0, 0x050418}, {0.7, 0x1A1448}, {1, 0x3A2A5A}});
    s.stars(80, 300, 1.2);
    // The fireworks are drawn before the wheel so it stands in front of them.
    firework(s, 200, 120, 95, 0xFF4070, 0xFFD0E0);
    firework(s, 420, 90, 75, 0x40C0FF, 0xE0FFFF);
    firework(s, 560, 190, 55, 0xFFD040, 0xFFFFE0);
    firework(s, 90, 230, 45, 0x70FF90, 0xF0FFF0);
    firework(s, 330, 210, 38, 0xC070FF, 0xF8E8FF);
    ferrisWheel(s, 490, 300, 110);
    // The fairground.
    s.ridge(400, 8, 0.4, 0x120C24, 0x0A0616);
    tent(s, 110, 420, 90, 0xE03040);
    tent(s, 250, 425, 70, 0x3060E0);
    tent(s, 360, 418, 60, 0xE0A020);
    stringOfLights(s, 0, 200, 360, 30);
    stringOfLights(s, 200, 420, 360, 26);
    cairo_t* cr = s.cr();
    // Crowd silhouettes line the bottom: a head circle and a rounded body filled together, 22 to
    // 34 px tall.
    for (int i = 0; i < 22; ++i) {
        const double x = s.uniform(0, 640), h = s.uniform(22, 34), y = 480 - s.uniform(0, 16);
        ellipsePath(cr, x, y - h, h * 0.16, h * 0.16);
        roundedRect(cr, x - h * 0.18, y - h * 0.82, h * 0.36, h * 0.82, h * 0.12);
        setColour(cr, 0x06040E);
        cairo_fill(cr);
    }
    s.grain(2);
}

} // namespace stdgen
