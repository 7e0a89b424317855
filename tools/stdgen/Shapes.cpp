// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/stdgen/Shapes.h"

#include <algorithm>
#include <cmath>

namespace stdgen {

namespace {
// Takes the 8-bit channel that sits at the given bit shift and scales it to 0..1; for example
// 0xFF8000 at shift 8 gives 0x80 / 255, about 0.502.
double channel(uint32_t rgb, int shift)
{
    return ((rgb >> shift) & 0xFF) / 255.0;
}
} // namespace

// Red is read from bits 16 to 23, green from 8 to 15 and blue from 0 to 7, so any top byte in rgb
// is ignored and opacity comes only from alpha.
void setColour(cairo_t* cr, uint32_t rgb, double alpha)
{
    cairo_set_source_rgba(cr, channel(rgb, 16), channel(rgb, 8), channel(rgb, 0), alpha);
}

void addStop(cairo_pattern_t* p, double offset, uint32_t rgb, double alpha)
{
    cairo_pattern_add_color_stop_rgba(p, offset, channel(rgb, 16), channel(rgb, 8), channel(rgb, 0), alpha);
}

// Stops are added in list order at full opacity, and the returned Pattern destroys the cairo
// pattern when it goes out of scope.
Pattern linear(double x0, double y0, double x1, double y1, Stops stops)
{
    Pattern p(cairo_pattern_create_linear(x0, y0, x1, y1));
    for (const auto& [offset, rgb] : stops)
        addStop(p.get(), offset, rgb);
    return p;
}

// Both circles share one centre, so the gradient spreads outward in rings from radius r0 to radius
// r1.
Pattern radial(double cx, double cy, double r0, double r1, Stops stops)
{
    Pattern p(cairo_pattern_create_radial(cx, cy, r0, cx, cy, r1));
    for (const auto& [offset, rgb] : stops)
        addStop(p.get(), offset, rgb);
    return p;
}

// Only the three colour bytes are blended, so the result's top byte is always zero. Each channel
// is rounded to the nearest step, so mix(0x000000, 0xFFFFFF, 0.5) gives 127.5 rounded to 128 per
// channel, which is 0x808080. A t outside 0..1 extrapolates, and the clamp keeps each channel
// within 0..255.
uint32_t mix(uint32_t a, uint32_t b, double t)
{
    uint32_t out = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const double v = channel(a, shift) * (1 - t) + channel(b, shift) * t;
        out |= static_cast<uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255)) << shift;
    }
    return out;
}

// Starting a new sub-path keeps the shape from being joined to an earlier current point. Each
// cairo_arc draws a connecting line from the previous arc's end, and these lines form the straight
// edges. The corners run clockwise on the y-down canvas, starting at the top right.
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r)
{
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

// s is half the size. The tip lies at cy + 0.95s and the notch at cy - 0.45s, and the two curves
// mirror each other about x = cx.
void heartPath(cairo_t* cr, double cx, double cy, double size)
{
    const double s = size / 2;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy + s * 0.95);
    cairo_curve_to(cr, cx - s * 1.25, cy + s * 0.05, cx - s * 1.0, cy - s * 1.05, cx, cy - s * 0.45);
    cairo_curve_to(cr, cx + s * 1.0, cy - s * 1.05, cx + s * 1.25, cy + s * 0.05, cx, cy + s * 0.95);
    cairo_close_path(cr);
}

// Outer and inner radii alternate over 2 * points vertices spaced π / points apart. With turn 0
// the -π/2 offset puts the first outer point straight up; for 5 points the vertices are 36° apart.
void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn)
{
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        const double a = turn - M_PI / 2 + i * M_PI / points;
        const double r = (i % 2 == 0) ? outer : inner;
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

// A unit circle is drawn under a scaled transform. cairo stores the path in device space when it
// is added, so restoring the matrix afterwards leaves the elliptical outline in place.
void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry)
{
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

} // namespace stdgen
