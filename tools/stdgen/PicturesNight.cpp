// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Night and deep scenes: city, space, under the sea, snowy forest, desert.
#include <algorithm>
#include <cmath>

#include "tools/stdgen/Pictures.h"

namespace stdgen {

namespace {

// Paints five night and deep scenes (a city, outer space, under the sea, a snowy forest and a
// desert) onto a Scenery, with coordinates fixed for a 640 by 480 picture. The helpers in the
// anonymous namespace each draw one kind of object through the shared cairo context. Every public
// paint function layers its scene from back to front: sky first, then far, middle and near
// objects, and usually film grain last. All randomness comes from the one Scenery, so adding,
// removing or reordering any call that draws a random value changes everything painted after it.
void building(Scenery& s, double x, double w, double top, uint32_t colour, double lit)
{
    cairo_t* cr = s.cr();
    // The block always reaches down to y 330, the horizon line where paintNightCity starts its
    // river, so the top argument only sets the roofline.
    cairo_rectangle(cr, x, top, w, 330 - top);
    // A horizontal gradient, a little lighter on the left edge and darker on the right, gives each
    // block a lit side and a shaded side.
    Pattern p = linear(x, 0, x + w, 0, {{0, mix(colour, 0xFFFFFF, 0.08)}, {1, mix(colour, 0x000000, 0.3)}});
    cairo_set_source(cr, p.get());
    cairo_fill(cr);
    // Windows sit on a 7 by 9 pixel grid, with a 4 pixel margin on the left and at least 5 on the
    // right. For example w 40 gives columns at x+4, 11, 18, 25 and 32, since x+39 already fails
    // x+w-5.
    for (double wy = top + 6; wy < 322; wy += 9) {
        for (double wx = x + 4; wx < x + w - 5; wx += 7) {
            // lit is the chance that each window is lit. One draw happens per window, so wider or
            // taller buildings use up more random values.
            if (!s.chance(lit))
                continue;
            // The warmth moves the window colour from a warm tint towards white, and the alpha
            // dims some windows.
            const double warmth = s.uniform(0, 0.5), alpha = s.uniform(0.6, 1);
            setColour(cr, mix(0xFFE890, 0xFFFFFF, warmth), alpha);
            cairo_rectangle(cr, wx, wy, 3.5, 4.5);
            cairo_fill(cr);
        }
    }
    // About three buildings in ten get a 22 pixel antenna on the middle of the roof, with a red
    // glow at its tip.
    if (s.chance(0.3)) {
        cairo_rectangle(cr, x + w / 2 - 1, top - 22, 2, 22);
        setColour(cr, colour);
        cairo_fill(cr);
        s.glow(x + w / 2, top - 22, 8, 0xFF3030, 0.9);
    }
}

void fish(Scenery& s, double x, double y, double size, uint32_t colour, bool left)
{
    cairo_t* cr = s.cr();
    // The save, translate and optional mirror are undone by the restore at the end, so callers
    // keep their transform. When left is true, the -1 x scale makes the fish face left.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    if (left)
        cairo_scale(cr, -1, 1);
    // The tail triangle and the body ellipse go into one path, so a single vertical gradient fills
    // both.
    cairo_move_to(cr, -size * 0.8, 0);
    cairo_line_to(cr, -size * 1.3, -size * 0.45);
    cairo_line_to(cr, -size * 1.3, size * 0.45);
    cairo_close_path(cr);
    ellipsePath(cr, 0, 0, size, size * 0.5);
    Pattern p =
        linear(0, -size * 0.5, 0, size * 0.5, {{0, mix(colour, 0xFFFFFF, 0.4)}, {1, mix(colour, 0x000000, 0.3)}});
    cairo_set_source(cr, p.get());
    cairo_fill(cr);
    // A pale stripe just behind the middle of the body. The eye at +0.55 size puts the head on the
    // +x side before any mirroring.
    cairo_rectangle(cr, -size * 0.2, -size * 0.48, size * 0.15, size * 0.96);
    setColour(cr, 0xFFFFFF, 0.7);
    cairo_fill(cr);
    ellipsePath(cr, size * 0.55, -size * 0.1, size * 0.1, size * 0.1);
    setColour(cr, 0x101020);
    cairo_fill(cr);
    cairo_restore(cr);
}

void bubble(Scenery& s, double x, double y, double r)
{
    // The outline ring is stroked 1 pixel wide, then a small filled highlight is added up and to
    // the left of the centre.
    cairo_arc(s.cr(), x, y, r, 0, 2 * M_PI);
    setColour(s.cr(), 0xE0FFFF, 0.7);
    cairo_set_line_width(s.cr(), 1);
    cairo_stroke(s.cr());
    ellipsePath(s.cr(), x - r * 0.35, y - r * 0.35, r * 0.25, r * 0.18);
    setColour(s.cr(), 0xFFFFFF, 0.8);
    cairo_fill(s.cr());
}

void coral(Scenery& s, double x, double y, double size, uint32_t colour, int depth)
{
    // Recursion ends at depth 0. seaFloor passes depth 4, so each coral has four levels, with 2 or
    // 3 branches per node and at most 3 + 9 + 27 + 81 = 120 strokes.
    if (depth == 0)
        return;
    cairo_t* cr = s.cr();
    // uniform(0, 2) truncated is 0 or 1, so there are 2 or 3 branches.
    const int branches = 2 + static_cast<int>(s.uniform(0, 2));
    for (int i = 0; i < branches; ++i) {
        // Each branch points roughly straight up (-pi/2), turned by up to 0.7 radians either way.
        const double a = -M_PI / 2 + s.uniform(-0.7, 0.7);
        const double ex = x + std::cos(a) * size, ey = y + std::sin(a) * size;
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, ex, ey);
        setColour(cr, colour);
        // The line width follows the depth: 8.8 at the trunk and 2.2 at the tips. Each child is
        // 0.7 times as long and a little paler.
        cairo_set_line_width(cr, depth * 2.2);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
        coral(s, ex, ey, size * 0.7, mix(colour, 0xFFFFFF, 0.12), depth - 1);
    }
}

void camel(cairo_t* cr, double x, double y, double k)
{
    // The transform puts the camel's feet at (x, y) and scales it by k. Its shapes are drawn in a
    // local space about 40 units wide, with y growing upwards as negative values.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, k, k);
    setColour(cr, 0x18102A);
    ellipsePath(cr, 0, -16, 13, 6); // body
    ellipsePath(cr, -1, -21, 6, 5); // hump
    cairo_fill(cr);
    cairo_move_to(cr, 10, -17); // neck and head
    cairo_curve_to(cr, 16, -18, 15, -28, 19, -30);
    cairo_line_to(cr, 24, -28);
    setColour(cr, 0x18102A);
    cairo_set_line_width(cr, 4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    // The legs are only added to the path here. They are stroked at width 2 together with the
    // tail, whose move_to keeps adding to the same path. Each leg leans away from the body's
    // middle.
    for (double lx : {-9.0, -5.0, 6.0, 10.0}) {
        cairo_move_to(cr, lx, -12);
        cairo_line_to(cr, lx + (lx < 0 ? -1 : 1), 0);
    }
    cairo_move_to(cr, -12, -17); // tail
    cairo_line_to(cr, -15, -10);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void snowfall(Scenery& s, int count)
{
    for (int i = 0; i < count; ++i) {
        // Cubing the uniform draw keeps most flakes near the 0.6 minimum, and only a few reach
        // 2.8.
        const double r = 0.6 + 2.2 * std::pow(s.uniform(0, 1), 3);
        const double alpha = s.uniform(0.5, 0.95), x = s.uniform(0, 640), y = s.uniform(0, 480);
        setColour(s.cr(), 0xFFFFFF, alpha);
        cairo_arc(s.cr(), x, y, r, 0, 2 * M_PI);
        cairo_fill(s.cr());
    }
}

void moon(Scenery& s, double x, double y, double r)
{
    // A soft glow five radii wide goes down first, then the shaded disc, then six faint crater
    // ellipses placed within 0.6 radius of the centre.
    s.glow(x, y, r * 5, 0xD8E8FF, 0.55);
    s.disc(x, y, r, 0xFFFFF4, 0xE8E4C8);
    for (int i = 0; i < 6; ++i) {
        const double dx = s.uniform(-0.6, 0.6) * r, dy = s.uniform(-0.6, 0.6) * r;
        const double rx = r * s.uniform(0.08, 0.2), ry = r * s.uniform(0.08, 0.18);
        ellipsePath(s.cr(), x + dx, y + dy, rx, ry);
        setColour(s.cr(), 0xC8C4A8, 0.5);
        cairo_fill(s.cr());
    }
}

void nebula(Scenery& s)
{
    // The nebula's alpha is the product of a diagonal Gaussian band and thresholded noise. The
    // band is centred on y = 0.45x + 120, so at x 200 it peaks at y 210 and falls to e^-1, about
    // 0.37, at y 340. Noise below 0.42 gives nothing, and noise above about 0.84 reaches full
    // strength.
    s.perPixel([&](int x, int y) {
        const double n = s.noise(x, y, 160, 5);
        const double band = std::exp(-std::pow((y - 0.45 * x - 120) / 130.0, 2));
        const double v = std::clamp((n - 0.42) * 2.4, 0.0, 1.0) * band;
        // The offset of 999 samples an unrelated part of the noise field to vary the hue. The
        // densest parts, where n is above 0.6, move towards a third colour.
        const uint32_t c = mix(0x4A1A9A, 0x30C8E0, s.noise(x + 999, y, 120, 3));
        return argb(v * 0.85, mix(c, 0xFF70C0, std::clamp((n - 0.6) * 3, 0.0, 1.0)));
    });
}

// Half of a tilted ring: the far half (from pi) or the near half (from 0).
void ringHalf(cairo_t* cr, double px, double py, double radius, double from, uint32_t colour, double alpha)
{
    // Only the path is built under the tilt and the 0.28 vertical squash. The restore comes before
    // the stroke, so the 14 pixel line width is not flattened along with the ellipse.
    cairo_save(cr);
    cairo_translate(cr, px, py);
    cairo_rotate(cr, -0.35);
    cairo_scale(cr, 1, 0.28);
    cairo_arc(cr, 0, 0, radius, from, from + M_PI);
    cairo_restore(cr);
    setColour(cr, colour, alpha);
    cairo_set_line_width(cr, 14);
    cairo_stroke(cr);
}

void ringedPlanet(Scenery& s, double px, double py, double pr)
{
    cairo_t* cr = s.cr();
    // The far half of the ring is drawn before the planet and the near half after it, so the disc
    // hides the back of the ring.
    ringHalf(cr, px, py, pr * 1.9, M_PI, 0xE8C8A0, 0.7);
    s.disc(px, py, pr, 0xFFD8A0, 0x8A3A20);
    cairo_save(cr);
    // The clip keeps the bands and the shading inside the disc until the restore at the end. The
    // near ring half is drawn after that restore, so it can go past the edge.
    cairo_arc(cr, px, py, pr, 0, 2 * M_PI);
    cairo_clip(cr);
    for (int b = 0; b < 6; ++b) {
        // Each band sets its own translate and rotate, so these must not pile up from one band to
        // the next. That is why each iteration scopes its own SavedState. The bands share the
        // ring's -0.35 tilt.
        SavedState band(cr);
        cairo_translate(cr, px, py);
        cairo_rotate(cr, -0.35);
        // Band tops step 32 pixels down from the disc's top edge, plus up to 10 of jitter. With pr
        // 95, the six tops run from about -95 to 65.
        const double top = -pr + b * 32 + s.uniform(0, 10), height = s.uniform(5, 14);
        cairo_rectangle(cr, -pr, top, 2 * pr, height);
        setColour(cr, 0xA04A28, 0.35);
        cairo_fill(cr);
    }
    // The paint covers the whole clipped disc. It is clear towards the upper left and darkens to
    // 0.8 alpha at the lower right, so the planet looks lit from the upper left.
    Pattern shade(cairo_pattern_create_linear(px - pr * 0.2, py - pr * 0.2, px + pr, py + pr));
    addStop(shade.get(), 0, 0x000000, 0);
    addStop(shade.get(), 1, 0x000010, 0.8);
    cairo_set_source(cr, shade.get());
    cairo_paint(cr);
    cairo_restore(cr);
    ringHalf(cr, px, py, pr * 1.9, 0, 0xF0D8B0, 0.85);
}

void comet(Scenery& s, double tailX, double tailY, double headX, double headY)
{
    cairo_t* cr = s.cr();
    // The gradient runs from just beyond the tail end (clear) to the head (nearly opaque), so the
    // tail fades out.
    Pattern tail(cairo_pattern_create_linear(tailX + 20, tailY - 20, headX - 2, headY));
    addStop(tail.get(), 0, 0x80D0FF, 0);
    addStop(tail.get(), 1, 0xE0F8FF, 0.9);
    // The tail is a wedge: a point at the tail, opening to an 8 pixel segment across the head.
    cairo_move_to(cr, tailX, tailY);
    cairo_line_to(cr, headX - 2, headY - 4);
    cairo_line_to(cr, headX + 2, headY + 4);
    cairo_close_path(cr);
    cairo_set_source(cr, tail.get());
    cairo_fill(cr);
    s.glow(headX, headY, 14, 0xFFFFFF, 1);
}

void lightRays(Scenery& s)
{
    cairo_t* cr = s.cr();
    // Each of the seven rays is a quadrilateral that leans 120 pixels to the right over its 420
    // pixel height. It widens from w at the top to 3w at the bottom and fades to nothing by y 420.
    for (int i = 0; i < 7; ++i) {
        const double x = s.uniform(0, 640), w = s.uniform(20, 60);
        Pattern ray(cairo_pattern_create_linear(0, 0, 0, 420));
        addStop(ray.get(), 0, 0xFFFFFF, 0.35);
        addStop(ray.get(), 1, 0xFFFFFF, 0);
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x + w, 0);
        cairo_line_to(cr, x + w * 3 + 120, 420);
        cairo_line_to(cr, x + 120, 420);
        cairo_close_path(cr);
        cairo_set_source(cr, ray.get());
        cairo_fill(cr);
    }
}

void seaFloor(Scenery& s)
{
    cairo_t* cr = s.cr();
    // The sand ridge sits at y 430. The corals and weeds drawn after it stand in front of it.
    s.ridge(430, 14, 0.5, 0xE8D8A8, 0xB8A070);
    static constexpr uint32_t kCorals[] = {0xFF6A8A, 0xFF9A40, 0xC060E0, 0xFFD050};
    for (int i = 0; i < 9; ++i) {
        const double x = s.uniform(0, 640), y = s.uniform(440, 470), size = s.uniform(22, 40);
        // i % 4 cycles through the four coral colours, so the nine corals use each one at least
        // twice.
        coral(s, x, y, size, kCorals[i % 4], 4);
    }
    for (int i = 0; i < 10; ++i) {
        const double x = s.uniform(0, 640), h = s.uniform(60, 160);
        cairo_move_to(cr, x, 480);
        // Each strand has about eleven points from the bottom edge upwards. Its sideways sway
        // grows with t, so the base stays put, and i shifts the phase so strands bend differently.
        for (double t = 0; t <= 1.0; t += 0.1)
            cairo_line_to(cr, x + std::sin(t * 9 + i) * 8 * t, 480 - h * t);
        setColour(cr, 0x2A9A4A, 0.9);
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
    }
}

} // namespace

void paintNightCity(Scenery& s)
{
    // The sky stops at y 330. The river drawn later fills from 330 to the bottom.
    s.sky(0, 330, {{0, 0x060A24}, {0.6, 0x1A2458}, {1, 0x4A3A7A}});
    s.stars(160, 250, 1.6);
    moon(s, 500, 80, 30);
    // Each row holds a base roof height, a colour stored as a double (exact, so the cast back to
    // uint32_t loses nothing) and a window-lit chance. Later rows are lower, darker and more
    // brightly lit, and are painted over the earlier ones, so they read as nearer.
    const double bands[][3] = {{230, 0x2A2A58, 0.15}, {190, 0x1E1E44, 0.3}, {150, 0x121230, 0.4}};
    for (const auto& band : bands) {
        // Buildings are laid from a start just off the left edge, each followed by a gap of 0 to 6
        // pixels, until one starts past x 640. The number of buildings per row therefore varies.
        double x = s.uniform(-30, 0);
        while (x < 640) {
            const double w = s.uniform(26, 64);
            building(s, x, w, band[0] + s.uniform(-70, 60), static_cast<uint32_t>(band[1]), band[2]);
            x += w + s.uniform(0, 6);
        }
    }
    // The river mirrors the lights.
    s.sky(330, 480, {{0, 0x1A1E48}, {1, 0x05061A}});
    for (int i = 0; i < 500; ++i) {
        const double x = s.uniform(0, 640), y = s.uniform(334, 480);
        const uint32_t colour = s.chance(0.8) ? 0xFFE090 : 0xFF6060;
        // The reflections fade with depth. At the bottom edge, y 480, the factor is 1 - 150/220,
        // about 0.32. Four in five are warm and the rest are red.
        const double alpha = s.uniform(0.2, 0.7) * (1 - (y - 330) / 220), length = s.uniform(3, 16);
        setColour(s.cr(), colour, alpha);
        cairo_rectangle(s.cr(), x, y, length, 1.2);
        cairo_fill(s.cr());
    }
    s.shimmer(335, 480, 0xD8E8FF, 60, 0.4);
    // Bridge with lamps.
    cairo_t* cr = s.cr();
    cairo_rectangle(cr, 0, 352, 640, 8);
    setColour(cr, 0x0A0A1A);
    cairo_fill(cr);
    // Pillars run every 60 pixels from x 20. Each lamp glow sits at y 346, just above the deck at
    // 352.
    for (double x = 20; x < 640; x += 60) {
        cairo_rectangle(cr, x - 3, 360, 6, 120);
        setColour(cr, 0x0A0A1A);
        cairo_fill(cr);
        s.glow(x, 346, 16, 0xFFE8A0, 0.9);
    }
    s.grain(2);
}

void paintOuterSpace(Scenery& s)
{
    s.sky(0, 480, {{0, 0x02020C}, {1, 0x0A0620}});
    // The nebula goes before the stars so that the stars stay sharp on top of it.
    nebula(s);
    s.stars(420, 480, 2.0);
    ringedPlanet(s, 450, 300, 95);
    // This second disc is a small moon standing behind nothing. The comet is drawn last and may
    // cross it.
    s.disc(150, 120, 26, 0xD8E8FF, 0x3A4A8A);
    comet(s, 60, 400, 222, 320);
}

void paintUnderwater(Scenery& s)
{
    s.sky(0, 480, {{0, 0x3ACCE0}, {0.5, 0x1478B0}, {1, 0x06285A}});
    lightRays(s);
    s.perPixel([&](int x, int y) {
        // Caustics: thin bright lines where the noise crosses its middle.
        const double n = s.noise(x, y * 1.6, 40, 2);
        // The caustic is brightest where n is exactly 0.5 and vanishes once n is 0.1 away from it.
        // The second factor fades it out by y 300. Scaling y by 1.6 squeezes the noise vertically,
        // so the lines lie mostly sideways.
        const double v = std::clamp(1 - std::abs(n - 0.5) * 10, 0.0, 1.0) * std::max(0.0, 1 - y / 300.0);
        return argb(v * 0.4, 0xFFFFFF);
    });
    seaFloor(s);
    // A school of fish and a few big ones.
    for (int i = 0; i < 14; ++i) {
        // The school spreads about 12 pixels apart from x 120. sin(i) gives it a wavy vertical
        // profile, plus jitter.
        const double x = 120 + i * 12 + s.uniform(-10, 10), y = 160 + std::sin(i) * 20 + s.uniform(-8, 8);
        fish(s, x, y, 7, 0xFFE040, false);
    }
    // The big fish alternate direction through the left flag.
    fish(s, 470, 260, 30, 0xFF7A30, true);
    fish(s, 380, 330, 22, 0x50A0FF, false);
    fish(s, 560, 120, 18, 0xFF60B0, true);
    for (int i = 0; i < 40; ++i) {
        // Bubbles stop at y 440, just above the corals on the sea floor.
        const double x = s.uniform(0, 640), y = s.uniform(0, 440), r = s.uniform(1.5, 6);
        bubble(s, x, y, r);
    }
    s.grain(2);
}

void paintSnowyForest(Scenery& s)
{
    s.sky(0, 300, {{0, 0x040C28}, {0.6, 0x0E2A50}, {1, 0x2A4A70}});
    s.stars(150, 260, 1.5);
    // Aurora curtains.
    s.perPixel([&](int x, int y) {
        // The aurora's centre line wanders between about y 35 and 145, from two sine waves of
        // different periods.
        const double curve = 90 + std::sin(x * 0.012) * 40 + std::sin(x * 0.031 + 1) * 15;
        const double d = (y - curve) / 70.0;
        // Pixels more than 1.5 band-widths above or 1.2 below the curve return fully transparent,
        // which saves the noise calls for most of the picture.
        if (d < -1.5 || d > 1.2)
            return 0u;
        // The noise is sampled at y 0 for every row, so the streak value is constant down each
        // column. This gives the curtains their vertical streaks. Above the curve (d < 0) the
        // colour shifts towards the second one.
        const double streak = s.noise(x, 0, 9, 3);
        const double v = std::exp(-d * d * 2) * (0.4 + 0.8 * streak);
        return argb(v * 0.75, mix(0x40FFA0, 0xA060FF, std::clamp(-d, 0.0, 1.0)));
    });
    s.ridge(250, 40, 0.5, 0xB8C8E8, 0x8AA0C8);
    // The thirty far pines stand between y 270 and 300 on the first snow ridge. The nearer ridge
    // at 330 is painted over their bases.
    for (int i = 0; i < 30; ++i) {
        const double x = s.uniform(0, 640), y = s.uniform(270, 300), h = s.uniform(40, 70);
        s.pine(x, y, h, 0x1A4A40, 0xE8F0FF, true);
    }
    s.ridge(330, 20, 0.45, 0xF0F6FF, 0xC8D8F0);
    // A cabin with a warm window.
    cairo_t* cr = s.cr();
    cairo_rectangle(cr, 250, 330, 90, 60);
    setColour(cr, 0x6A3A20);
    cairo_fill(cr);
    // The roof triangle overhangs the 90 pixel wall by 12 pixels on each side and is filled with
    // snow white.
    cairo_move_to(cr, 238, 334);
    cairo_line_to(cr, 295, 292);
    cairo_line_to(cr, 352, 334);
    cairo_close_path(cr);
    setColour(cr, 0xF4F8FF);
    cairo_fill(cr);
    cairo_rectangle(cr, 270, 345, 22, 18);
    setColour(cr, 0xFFD070);
    cairo_fill(cr);
    s.glow(281, 354, 60, 0xFFC060, 0.5);
    for (int i = 0; i < 12; ++i) {
        // A fair coin picks a side, and the foreground pines then avoid x 220 to 380, so they
        // never cover the cabin between 250 and 340.
        const double x = s.uniform(0, 640) < 320 ? s.uniform(0, 220) : s.uniform(380, 640);
        const double y = s.uniform(380, 470), h = s.uniform(80, 140);
        s.pine(x, y, h, 0x143A32, 0xF0F6FF, true);
    }
    snowfall(s, 300);
    s.grain(2);
}

void paintDesertNight(Scenery& s)
{
    s.sky(0, 320, {{0, 0x060818}, {0.7, 0x1A2050}, {1, 0x3A3A6A}});
    s.perPixel([&](int x, int y) {
        // A Gaussian band along the line y + 0.5x = 330, 60 pixels wide, carries a noisy glow
        // across the sky. Both its alpha and its colour follow the same noise value.
        const double band = std::exp(-std::pow((y + 0.5 * x - 330) / 60.0, 2));
        const double n = s.noise(x, y, 60, 4);
        return argb(band * n * 0.6, mix(0xC8B8FF, 0xFFE8D0, n));
    });
    s.stars(400, 320, 1.6);
    moon(s, 120, 90, 34);
    // Dunes lit from the left by the moon.
    s.ridge(300, 30, 0.35, 0x8A7AA0, 0x5A4A70);
    cairo_t* cr = s.cr();
    // Each row is the apex x, the base y and the half-width. The height is 0.8 times the
    // half-width. The left face is light and the right face dark, matching the moon on the left at
    // x 120.
    const double pyramids[][3] = {{400, 300, 90}, {520, 310, 60}, {300, 315, 40}};
    for (const auto& p : pyramids) {
        cairo_move_to(cr, p[0] - p[2], p[1]);
        cairo_line_to(cr, p[0], p[1] - p[2] * 0.8);
        cairo_line_to(cr, p[0], p[1]);
        cairo_close_path(cr);
        setColour(cr, 0xB8A0A8);
        cairo_fill(cr);
        cairo_move_to(cr, p[0], p[1] - p[2] * 0.8);
        cairo_line_to(cr, p[0] + p[2], p[1]);
        cairo_line_to(cr, p[0], p[1]);
        cairo_close_path(cr);
        setColour(cr, 0x5A4A6A);
        cairo_fill(cr);
    }
    // The two nearer dune ridges cover the pyramids' bases. The caravan is drawn on top of the
    // last ridge.
    s.ridge(345, 40, 0.3, 0x9A86A8, 0x6A5478);
    s.ridge(405, 45, 0.28, 0x7A6488, 0x3A2E50);
    // A caravan on the last crest.
    for (int i = 0; i < 4; ++i)
        camel(cr, 150 + i * 48, 394 - i * 3, i == 3 ? 0.8 : 1.0);
    // Three grain steps here, against two in the other night scenes.
    s.grain(3);
}

} // namespace stdgen
