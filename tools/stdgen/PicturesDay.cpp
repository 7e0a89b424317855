// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Daylight scenes: the title meadow, flowers, sea, mountains, balloons.
#include <cmath>

#include "tools/stdgen/Pictures.h"

namespace stdgen {

namespace {

// Petal colours, picked at random for flower heads and floating petals.
constexpr uint32_t kPetals[] = {0xFF5C8A, 0xFFD23F, 0xFFFFFF, 0xB36BFF, 0xFF8C42, 0x5CC8FF, 0xFF9ECF};

uint32_t anyPetal(Scenery& s)
{
    // The % 7 keeps the index among the seven colours even if the draw reaches 7.
    return kPetals[static_cast<int>(s.uniform(0, 7)) % 7];
}

// Flowers in perspective: small and dense near the horizon, big in front.
void flowerField(Scenery& s, double top, double bottom, int count)
{
    for (int i = 0; i < count; ++i) {
        // The square root pushes draws toward the bottom of the band. A draw of 0.25 gives t 0.5,
        // so three quarters of the flowers land in the lower half.
        const double t = std::sqrt(s.uniform(0, 1));
        const double y = top + (bottom - top) * t;
        // Heads grow with the square of depth: 2 px at the top, 6 px halfway and 18 px at the
        // bottom.
        const double size = 2 + 16 * t * t;
        // x runs 10 px past each edge, so flowers may be cut by the border rather than stop short
        // of it.
        const double x = s.uniform(-10, s.width() + 10);
        setColour(s.cr(), 0x2E7A2A, 0.8);
        // The stem is drawn before the head so the head covers its top.
        cairo_rectangle(s.cr(), x - 0.5, y, 1 + t, size * 1.2);
        cairo_fill(s.cr());
        s.flower(x, y, size, anyPetal(s), 0xFFE070);
    }
}

void grassBlades(Scenery& s, double top, double bottom, int count, uint32_t colour)
{
    // Blades sit at uniform depth. They are 3 px tall at the top of the band and 17 px at the
    // bottom, with line width growing from 0.6 to 1.6.
    for (int i = 0; i < count; ++i) {
        const double t = s.uniform(0, 1);
        const double y = top + (bottom - top) * t;
        const double x = s.uniform(0, s.width());
        const double h = 3 + 14 * t;
        const double bend = s.uniform(-1, 1) * h * 0.4, tip = s.uniform(-1, 1) * h * 0.5;
        cairo_move_to(s.cr(), x, y);
        // A curve runs from the root up to height h. Its middle and tip are pushed sideways by the
        // random bend and tip, so blades lean differently.
        cairo_curve_to(s.cr(), x + h * 0.1, y - h * 0.5, x + bend, y - h * 0.8, x + tip, y - h);
        // Each blade is tinted up to 30% toward pale yellow.
        setColour(s.cr(), mix(colour, 0xFFFFA0, s.uniform(0, 0.3)), 0.7);
        cairo_set_line_width(s.cr(), 0.6 + t);
        cairo_stroke(s.cr());
    }
}

void butterfly(Scenery& s, double x, double y, double size, uint32_t colour)
{
    cairo_t* cr = s.cr();
    // Four wing ellipses, an upper and a lower one on each side, are built as one path. One fill
    // and one outline then cover all of them.
    for (int side : {-1, 1}) {
        ellipsePath(cr, x + side * size * 0.45, y - size * 0.25, size * 0.45, size * 0.35);
        ellipsePath(cr, x + side * size * 0.35, y + size * 0.3, size * 0.3, size * 0.25);
    }
    setColour(cr, colour);
    cairo_fill_preserve(cr);
    setColour(cr, 0x302020);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    // The body is filled with the outline colour, which is still the current source.
    cairo_rectangle(cr, x - 0.7, y - size * 0.5, 1.4, size);
    cairo_fill(cr);
}

void balloon(Scenery& s, double x, double y, double r, uint32_t a, uint32_t b)
{
    cairo_t* cr = s.cr();
    // Ropes first, then the basket, then the envelope, all scaled by the envelope radius r.
    cairo_move_to(cr, x - r * 0.45, y + r * 0.95);
    cairo_line_to(cr, x - r * 0.2, y + r * 1.45);
    cairo_move_to(cr, x + r * 0.45, y + r * 0.95);
    cairo_line_to(cr, x + r * 0.2, y + r * 1.45);
    setColour(cr, 0x4A3020);
    cairo_set_line_width(cr, std::max(0.6, r * 0.04));
    cairo_stroke(cr);
    cairo_rectangle(cr, x - r * 0.22, y + r * 1.45, r * 0.44, r * 0.32);
    setColour(cr, 0x8A5A30);
    cairo_fill(cr);
    // Envelope: a teardrop in stripes.
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, x - r * 0.3, y + r);
    cairo_curve_to(cr, x - r * 1.4, y + r * 0.1, x - r * 1.1, y - r * 1.2, x, y - r * 1.2);
    cairo_curve_to(cr, x + r * 1.1, y - r * 1.2, x + r * 1.4, y + r * 0.1, x + r * 0.3, y + r);
    cairo_close_path(cr);
    // The teardrop becomes the clip, so the stripes and shading stay inside it; cairo_restore
    // removes the clip afterwards.
    cairo_clip_preserve(cr);
    setColour(cr, a);
    cairo_fill(cr);
    // Four stripes sit at i = -3, -1, 1 and 3, spaced 0.44 r apart. They are taller than the
    // envelope, so the clip trims their ends.
    for (int i = -3; i <= 3; i += 2) {
        ellipsePath(cr, x + i * r * 0.22, y, r * 0.11, r * 1.3);
        setColour(cr, b);
        cairo_fill(cr);
    }
    // A white-to-black gradient runs left to right and is painted at 25% over the clipped
    // envelope, lightening its left side and darkening its right.
    Pattern shade = linear(x - r, 0, x + r, 0, {{0, 0xFFFFFF}, {1, 0x000000}});
    cairo_set_source(cr, shade.get());
    cairo_paint_with_alpha(cr, 0.25);
    cairo_restore(cr);
}

// Seven bands run from the outer edge inward. The arc from pi to 2 pi is the upper half because y
// grows downward.
void rainbow(Scenery& s, double cx, double cy, double radius, double width, double alpha)
{
    static constexpr uint32_t kBands[] = {0xFF4040, 0xFF9A30, 0xFFE040, 0x50D050, 0x40A0FF, 0x6A50E0, 0xB050E0};
    const double band = width / 7;
    for (int i = 0; i < 7; ++i) {
        cairo_arc(s.cr(), cx, cy, radius - i * band, M_PI, 2 * M_PI);
        setColour(s.cr(), kBands[i], alpha);
        // Each band is 0.5 px wider than its spacing, so neighbours overlap without a seam; a
        // width of 70 gives 10 px bands.
        cairo_set_line_width(s.cr(), band + 0.5);
        cairo_stroke(s.cr());
    }
}

void palmFrond(cairo_t* cr, double x, double y, double angle, double length)
{
    // The frond droops as it reaches out; leaflets hang from both sides.
    auto point = [&](double t, double& px, double& py) {
        px = x + std::cos(angle) * length * t;
        py = y + std::sin(angle) * length * t * 0.6 + 70 * t * t;
    };
    for (double t = 0.08; t <= 1.0; t += 0.04) {
        double px, py, qx, qy;
        point(t, px, py);
        point(t + 0.02, qx, qy);
        // The local direction comes from a point 0.02 further along, and the leaflets go out along
        // its perpendicular.
        const double dx = qx - px, dy = qy - py, norm = std::hypot(dx, dy);
        // Leaflets are longest mid-frond: 6 px at the tip and 18 px at t = 0.5.
        const double leaf = 6 + 16 * (1 - t) * t * 3;
        for (int side : {-1, 1}) {
            cairo_move_to(cr, px, py);
            // Each leaflet leans 4 px toward the tip and drops by half its length so that it
            // hangs.
            cairo_line_to(cr, px - side * dy / norm * leaf + dx / norm * 4, py + side * dx / norm * leaf + leaf * 0.5);
        }
        // Each pair of leaflets is stroked on its own, so the colour can shade from dark at the
        // base to light at the tip.
        setColour(cr, mix(0x1E6A2A, 0x4AB04A, t));
        cairo_set_line_width(cr, 2.4);
        cairo_stroke(cr);
    }
    // The rib is drawn last, over the leaflet roots.
    cairo_move_to(cr, x, y);
    for (double t = 0.05; t <= 1.0; t += 0.05) {
        double px, py;
        point(t, px, py);
        cairo_line_to(cr, px, py);
    }
    setColour(cr, 0x2A5A20);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void palmTree(Scenery& s, double baseX, double baseY, double topX, double topY)
{
    cairo_t* cr = s.cr();
    // A ringed trunk bending towards the sea.
    for (double t = 0; t < 1.0; t += 0.04) {
        const double u = 1 - t;
        // A cubic Bézier runs from base to top, with control points 90 px above the base and 50 px
        // below the top. The trunk therefore rises first, then leans toward topX.
        const double x =
            u * u * u * baseX + 3 * u * u * t * (baseX + 10) + 3 * u * t * t * (baseX + 30) + t * t * t * topX;
        const double y =
            u * u * u * baseY + 3 * u * u * t * (baseY - 90) + 3 * u * t * t * (topY + 50) + t * t * t * topY;
        // 25 ellipses are stacked along the curve, narrowing from 8 to about 5 across, and their
        // two alternating colours make the rings.
        ellipsePath(cr, x, y, 8 - 3 * t, 5);
        setColour(cr, (static_cast<int>(t * 25) % 2) ? 0x8A6038 : 0x6A4424);
        cairo_fill(cr);
    }
    for (int i = 0; i < 8; ++i) {
        // Eight fronds fan over 1.1 pi, from a little below leftward, across the top, to a little
        // below rightward. Each gets a small random turn.
        const double angle = -M_PI * 1.05 + i * M_PI * 1.1 / 7 + s.uniform(-0.12, 0.12);
        palmFrond(cr, topX, topY, angle, s.uniform(95, 125));
    }
    // Coconuts are drawn after the fronds so they sit in front of them.
    s.disc(topX - 4, topY + 10, 7, 0x8A6A30, 0x5A3A10);
    s.disc(topX + 8, topY + 12, 6.5, 0x8A6A30, 0x5A3A10);
    s.disc(topX + 1, topY + 17, 6, 0x8A6A30, 0x5A3A10);
}

void beach(Scenery& s, double shoreY)
{
    const auto shore = s.ridgeLine(shoreY, 8, 0.5);
    s.fillBelow(shore, 0xF8E8C0, 0xE8C890);
    cairo_t* cr = s.cr();
    // The ridge samples are treated as spread evenly over the full width, one step apart.
    const double step = double(s.width()) / double(shore.size() - 1);
    // A line of foam along the water's edge, then grains of sand.
    for (size_t i = 0; i + 1 < shore.size(); ++i) {
        cairo_move_to(cr, i * step, shore[i]);
        cairo_line_to(cr, (i + 1) * step, shore[i + 1]);
    }
    setColour(cr, 0xFFFFFF, 0.9);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // Sand grains start 10 px below the shore height, clear of the foam.
    for (int i = 0; i < 900; ++i) {
        setColour(cr, s.chance(0.5) ? 0xD8B880 : 0xFFF4D8, 0.6);
        const double x = s.uniform(0, s.width()), y = s.uniform(shoreY + 10, s.height());
        cairo_rectangle(cr, x, y, 1.2, 1.2);
        cairo_fill(cr);
    }
}

// Hull centred on x with its deck at y.
void sailboat(cairo_t* cr, double x, double y)
{
    // The hull is a trapezoid 40 px across the deck, 24 px at the keel and 8 px deep.
    cairo_move_to(cr, x - 20, y);
    cairo_line_to(cr, x + 20, y);
    cairo_line_to(cr, x + 12, y + 8);
    cairo_line_to(cr, x - 12, y + 8);
    cairo_close_path(cr);
    setColour(cr, 0xC83030);
    cairo_fill(cr);
    // The mainsail sits right of the mast and the jib left of it. The jib is a shade off white so
    // the two read apart.
    cairo_move_to(cr, x, y - 4);
    cairo_line_to(cr, x, y - 55);
    cairo_line_to(cr, x + 22, y - 4);
    cairo_close_path(cr);
    setColour(cr, 0xFFFFFF);
    cairo_fill(cr);
    cairo_move_to(cr, x - 3, y - 4);
    cairo_line_to(cr, x - 3, y - 44);
    cairo_line_to(cr, x - 18, y - 4);
    cairo_close_path(cr);
    setColour(cr, 0xF0F0E0);
    cairo_fill(cr);
}

void windmill(cairo_t* cr, double x, double baseY, double height)
{
    // Tapered tower, a cap, four sails turned a little off the square.
    cairo_move_to(cr, x - height * 0.18, baseY);
    cairo_line_to(cr, x - height * 0.11, baseY - height * 0.75);
    cairo_line_to(cr, x + height * 0.11, baseY - height * 0.75);
    cairo_line_to(cr, x + height * 0.18, baseY);
    cairo_close_path(cr);
    Pattern wall = linear(x - height * 0.18, 0, x + height * 0.18, 0, {{0, 0xFFF8EC}, {1, 0xC8B8A8}});
    cairo_set_source(cr, wall.get());
    cairo_fill(cr);
    cairo_move_to(cr, x - height * 0.15, baseY - height * 0.74);
    cairo_line_to(cr, x, baseY - height * 0.92);
    cairo_line_to(cr, x + height * 0.15, baseY - height * 0.74);
    cairo_close_path(cr);
    setColour(cr, 0xB84A3A);
    cairo_fill(cr);
    roundedRect(cr, x - height * 0.04, baseY - height * 0.22, height * 0.08, height * 0.22, height * 0.03);
    setColour(cr, 0x6A4A30);
    cairo_fill(cr);
    const double hubY = baseY - height * 0.74;
    for (int i = 0; i < 4; ++i) {
        // SavedState puts back the transform after each sail, so every rotation starts from the
        // unrotated frame instead of adding up.
        SavedState sail(cr);
        cairo_translate(cr, x, hubY);
        // Sails sit 90 degrees apart, turned 0.35 rad off the vertical.
        cairo_rotate(cr, 0.35 + i * M_PI / 2);
        cairo_rectangle(cr, -height * 0.015, 0, height * 0.03, height * 0.55);
        setColour(cr, 0x6A4A30);
        cairo_fill(cr);
        // The cloth runs along the arm from 0.12 to 0.54 of height from the hub, offset to one
        // side of the arm.
        cairo_rectangle(cr, height * 0.02, height * 0.12, height * 0.1, height * 0.42);
        setColour(cr, 0xF4EEE0, 0.95);
        cairo_fill_preserve(cr);
        setColour(cr, 0x8A7A6A);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
    }
    // The hub goes last, covering the point where the four arms meet.
    ellipsePath(cr, x, hubY, height * 0.03, height * 0.03);
    setColour(cr, 0x3A2A20);
    cairo_fill(cr);
}

} // namespace

void paintTitlePicture(Scenery& s)
{
    // Layers are painted back to front: sky, glow, rainbow, clouds, ridges, trees, flowers, grass,
    // floating petals, then grain.
    s.sky(0, 330, {{0, 0x6FB8F0}, {0.55, 0xB8DCF8}, {1, 0xFFE4EC}});
    s.glow(320, 330, 330, 0xFFF4D0, 0.9);
    // The rainbow is centred below the horizon, at y 420 with radius 390, so its top reaches y 30.
    // The ridges and meadow painted after it overlap its lower part.
    rainbow(s, 320, 420, 390, 70, 0.28);
    for (int i = 0; i < 6; ++i) {
        const double x = s.uniform(0, 640), y = s.uniform(40, 250), w = s.uniform(110, 200), h = s.uniform(40, 60);
        s.cloud(x, y, w, h, 0xFFFFFF, 0xD8C8E8, 0.9);
    }
    s.ridge(300, 25, 0.5, 0xA8C8E8, 0xC8E0F0);
    s.ridge(345, 22, 0.45, 0x86C860, 0x5AA040);
    s.roundTree(70, 350, 110, 0x5AAA40, 0x24601E);
    s.roundTree(580, 345, 90, 0x62B04A, 0x24601E);
    s.roundTree(520, 352, 45, 0x6ABA50, 0x2A6A22);
    s.ridge(395, 18, 0.4, 0x6CBC48, 0x3C8A30);
    flowerField(s, 350, 480, 900);
    grassBlades(s, 400, 490, 500, 0x4A9A38);
    // Forty petals are scattered over sky and meadow as small flat ellipses in random petal
    // colours.
    for (int i = 0; i < 40; ++i) {
        const double x = s.uniform(0, 640), y = s.uniform(0, 420);
        ellipsePath(s.cr(), x, y, 2.5, 1.5);
        setColour(s.cr(), anyPetal(s), 0.8);
        cairo_fill(s.cr());
    }
    s.grain(3);
}

void paintFlowerMeadow(Scenery& s)
{
    s.sky(0, 260, {{0, 0x2F7FE0}, {1, 0xA8D8FF}});
    s.glow(90, 60, 160, 0xFFFFE8, 0.9);
    s.disc(90, 60, 26, 0xFFFFFF, 0xFFF2B0);
    for (int i = 0; i < 5; ++i) {
        const double x = s.uniform(120, 640), y = s.uniform(40, 170), w = s.uniform(120, 220), h = s.uniform(40, 70);
        s.cloud(x, y, w, h, 0xFFFFFF, 0xC8D8EC);
    }
    s.ridge(230, 45, 0.55, 0x7FA0D0, 0xA8C0E0);
    s.ridge(270, 25, 0.5, 0x6AA860, 0x88C070);
    // The windmill's base sits at 268 near the second ridge. It is drawn before the trees and the
    // nearer ridge so they can overlap it.
    windmill(s.cr(), 150, 268, 70);
    // Nine small trees in the left part, placed between y 268 and 292, read as distant.
    for (int i = 0; i < 9; ++i) {
        const double x = s.uniform(0, 400), y = s.uniform(268, 292), size = s.uniform(10, 18);
        s.roundTree(x, y, size, 0x5AA844, 0x2E6E26);
    }
    s.roundTree(520, 300, 120, 0x4E9A3A, 0x2A6A22);
    s.roundTree(440, 282, 50, 0x5AA844, 0x2E6E26);
    s.ridge(320, 15, 0.45, 0x58B048, 0x3A8A30);
    flowerField(s, 300, 480, 1500);
    grassBlades(s, 330, 490, 700, 0x3E8A30);
    butterfly(s, 200, 260, 12, 0xFFC040);
    butterfly(s, 330, 300, 10, 0xFF80C0);
    butterfly(s, 120, 380, 14, 0x80C8FF);
    s.grain(3);
}

void paintSummerSea(Scenery& s)
{
    s.sky(0, 240, {{0, 0x0E58C8}, {0.7, 0x58A8F0}, {1, 0xC8ECFF}});
    s.glow(520, 70, 200, 0xFFFFF0, 0.95);
    s.disc(520, 70, 30, 0xFFFFFF, 0xFFF8D0);
    s.cloud(170, 180, 260, 110, 0xFFFFFF, 0xB8C8E0);
    s.cloud(360, 215, 180, 40, 0xFFFFFF, 0xC8D8F0, 0.9);
    // Far islands.
    s.fillBelow(s.ridgeLine(236, 6, 0.5), 0x5A90A0, 0x5A90A0, 0.7);
    s.sky(240, 380, {{0, 0x1E8AC8}, {0.6, 0x30B8D8}, {1, 0x7FE4E0}});
    s.shimmer(240, 380, 0xFFFFFF, 500, 0.6);
    // Sparkles gather under the sun at x 520 as its reflection.
    for (int i = 0; i < 60; ++i) {
        const double x = s.uniform(430, 610), y = s.uniform(245, 330), size = s.uniform(2, 7);
        s.sparkle(x, y, size, 0.9);
    }
    beach(s, 380);
    sailboat(s.cr(), 350, 300);
    // The palm leans from the bottom left toward the sea and is drawn last so it overlaps the
    // beach.
    palmTree(s, 70, 470, 140, 250);
    s.grain(3);
}

void paintSunsetMountains(Scenery& s)
{
    s.sky(0, 320, {{0, 0x2A1E5C}, {0.45, 0xC04A7A}, {0.8, 0xFF9A50}, {1, 0xFFD890}});
    s.stars(40, 80, 1.2);
    s.glow(400, 260, 260, 0xFFC070, 0.9);
    s.disc(400, 260, 34, 0xFFFFE0, 0xFFB040);
    for (int i = 0; i < 4; ++i) {
        const double x = s.uniform(0, 640), y = s.uniform(120, 200), w = s.uniform(150, 260);
        s.cloud(x, y, w, 16, 0xFF9A80, 0x8A3A6A, 0.7);
    }
    // Four ridges are painted far to near, each starting lower.
    s.ridge(215, 55, 0.55, 0x8A5A9A, 0x9A6A9A);
    s.ridge(250, 45, 0.55, 0x6A3E80, 0x7A4A80);
    s.ridge(285, 30, 0.5, 0x4A2A64, 0x4A2A5A);
    s.ridge(318, 12, 0.45, 0x2A1838, 0x2A1838);
    // Pines are spaced 8 to 26 px apart, so their count varies. They stand along y 326 as flat
    // silhouettes.
    for (double x = s.uniform(-10, 0); x < 650; x += s.uniform(8, 26)) {
        const double y = 326 + s.uniform(-4, 3), h = s.uniform(14, 34);
        s.pine(x, y, h, 0x1E1028, 0, false);
    }
    // Lake: the sky again, darker, with the sun's path.
    s.sky(330, 480, {{0, 0xB86A70}, {0.5, 0x6A2E5E}, {1, 0x221840}});
    s.shimmer(332, 480, 0xFFC890, 300, 0.45);
    // Streaks under the sun at x 400 widen with depth: w is 11.5 at y 335 and about 54 at y 478.
    // Each streak is shifted and cut to a random share of w.
    for (int i = 0; i < 90; ++i) {
        const double y = s.uniform(335, 478);
        const double w = 10 + (y - 330) * 0.3;
        setColour(s.cr(), 0xFFE0A0, s.uniform(0.3, 0.9));
        const double shift = s.uniform(-1, 1) * w * 0.4, length = w * s.uniform(0.3, 0.8);
        cairo_rectangle(s.cr(), 400 - w / 2 + shift, y, length, 1.5);
        cairo_fill(s.cr());
    }
    // Five birds fly in a loose row, each made of two curves meeting at a point.
    for (int i = 0; i < 5; ++i) {
        const double x = 150 + i * 22 + s.uniform(-6, 6), y = 120 + s.uniform(-15, 15);
        cairo_move_to(s.cr(), x - 7, y - 2);
        cairo_curve_to(s.cr(), x - 4, y - 5, x - 1, y - 3, x, y);
        cairo_curve_to(s.cr(), x + 1, y - 3, x + 4, y - 5, x + 7, y - 2);
        setColour(s.cr(), 0x2A1030);
        cairo_set_line_width(s.cr(), 1.6);
        cairo_stroke(s.cr());
    }
    s.grain(3);
}

void paintBalloonValley(Scenery& s)
{
    s.sky(0, 300, {{0, 0x5AA8E8}, {0.7, 0xC8E4F4}, {1, 0xFFF0D8}});
    s.glow(120, 250, 220, 0xFFF0C0, 0.8);
    s.ridge(220, 60, 0.55, 0x8AA8C8, 0xA8C0D8);
    s.ridge(270, 40, 0.5, 0x6A9A7A, 0x8AB090);
    // Patchwork fields in the valley.
    cairo_t* cr = s.cr();
    // Field rows grow quadratically toward the viewer. Row 0 spans 290 to 293.2, and row 7 spans
    // 446.8 to 494.8, past the bottom edge.
    for (int row = 0; row < 8; ++row) {
        const double y0 = 290 + row * row * 3.2, y1 = 290 + (row + 1) * (row + 1) * 3.2;
        // Each row starts left of the edge and adds fields until it passes 640, so no gap shows at
        // either side. Widths also grow 30% per row.
        double x = s.uniform(-60, 0);
        while (x < 640) {
            const double w = s.uniform(40, 110) * (1 + row * 0.3);
            static constexpr uint32_t kFields[] = {0x9AC860, 0xC8D870, 0x6AAA48, 0xE0C870, 0x84B850};
            cairo_rectangle(cr, x, y0, w, y1 - y0);
            setColour(cr, kFields[static_cast<int>(s.uniform(0, 5)) % 5]);
            cairo_fill(cr);
            x += w;
        }
    }
    // A river winding through.
    cairo_move_to(cr, 300, 290);
    cairo_curve_to(cr, 250, 330, 420, 380, 330, 480);
    cairo_line_to(cr, 420, 480);
    cairo_curve_to(cr, 470, 380, 290, 330, 312, 290);
    cairo_close_path(cr);
    Pattern river = linear(0, 290, 0, 480, {{0, 0xC8E8FF}, {1, 0x5AA0D8}});
    cairo_set_source(cr, river.get());
    cairo_fill(cr);
    for (int i = 0; i < 14; ++i) {
        const double x = s.uniform(0, 640);
        const double y = s.uniform(330, 470), size = s.uniform(18, 40);
        s.roundTree(x, y, size, 0x3E8A3A, 0x1E5A22);
    }
    static constexpr uint32_t kEnvelopes[][2] = {
        {0xE83A3A, 0xFFE040}, {0x3A7AE8, 0xFFFFFF}, {0x40C070, 0xFFE070}, {0xA050E0, 0xFF90C8}, {0xFF8A30, 0x3A5AD0}};
    // Each entry holds x, y and radius for one balloon. The six places cycle through five colour
    // pairs, so the sixth repeats the first.
    const double places[][3] = {{110, 90, 34},  {300, 150, 22}, {470, 70, 42},
                                {560, 200, 16}, {220, 230, 12}, {400, 240, 10}};
    int i = 0;
    for (const auto& p : places) {
        balloon(s, p[0], p[1], p[2], kEnvelopes[i % 5][0], kEnvelopes[i % 5][1]);
        ++i;
    }
    s.grain(3);
}

void paintSunflowerField(Scenery& s)
{
    s.sky(0, 250, {{0, 0x1E6AD8}, {1, 0x9AD0FF}});
    for (int i = 0; i < 4; ++i) {
        const double x = s.uniform(0, 640), y = s.uniform(40, 160), w = s.uniform(150, 240), h = s.uniform(40, 60);
        s.cloud(x, y, w, h, 0xFFFFFF, 0xB8CCE8);
    }
    s.ridge(235, 20, 0.5, 0x5A9A50, 0x6AAA58);
    cairo_t* cr = s.cr();
    // Rows of sunflowers, back to front.
    for (int row = 0; row < 14; ++row) {
        // Rows run from the horizon (t 0) to the bottom edge (t 1) and grow quadratically. Row 0
        // is at y 245 with 3 px flowers, and row 13 is at y 480 with 43 px flowers.
        const double t = row / 13.0;
        const double y = 245 + 235 * t * t;
        const double size = 3 + 40 * t * t;
        // Spacing follows size, and each gap varies by up to 15%. x starts up to one spacing left
        // of the edge and continues past the right edge.
        const double spacing = size * 1.6 + 2;
        for (double x = s.uniform(-spacing, 0); x < 640 + spacing; x += spacing * s.uniform(0.85, 1.15)) {
            const double fx = x, fy = y + s.uniform(-size, size) * 0.2;
            setColour(cr, 0x3A7A28);
            // The stem runs from the head down to the bottom edge; nearer rows, painted later,
            // hide the stems behind them.
            cairo_rectangle(cr, fx - size * 0.06, fy, size * 0.12, 480 - fy);
            cairo_fill(cr);
            ellipsePath(cr, fx + size * 0.5, fy + size * 0.9, size * 0.35, size * 0.15);
            setColour(cr, 0x4A9A32);
            cairo_fill(cr);
            // Fourteen petals at pi / 7 spacing form one path, filled with a single radial
            // gradient from orange inside to yellow outside.
            for (int p = 0; p < 14; ++p) {
                const double a = p * M_PI / 7;
                ellipsePath(cr, fx + std::cos(a) * size * 0.42, fy + std::sin(a) * size * 0.42, size * 0.24,
                            size * 0.24);
            }
            Pattern petals = radial(fx, fy, size * 0.2, size * 0.7, {{0, 0xFFB000}, {1, 0xFFE040}});
            cairo_set_source(cr, petals.get());
            cairo_fill(cr);
            ellipsePath(cr, fx, fy, size * 0.28, size * 0.28);
            Pattern seeds = radial(fx - size * 0.05, fy - size * 0.05, 0, size * 0.3, {{0, 0x8A5020}, {1, 0x3A2010}});
            cairo_set_source(cr, seeds.get());
            cairo_fill(cr);
        }
    }
    s.grain(3);
}

} // namespace stdgen
