// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Small drawing helpers shared by the atlas and the pictures.
#include <cairo.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <utility>

namespace stdgen {

struct PatternFree {
    void operator()(cairo_pattern_t* p) const { cairo_pattern_destroy(p); }
};
using Pattern = std::unique_ptr<cairo_pattern_t, PatternFree>;

// Colours are 0xRRGGBB; alpha separately.
void setColour(cairo_t* cr, uint32_t rgb, double alpha = 1.0);
void addStop(cairo_pattern_t* p, double offset, uint32_t rgb, double alpha = 1.0);

using Stops = std::initializer_list<std::pair<double, uint32_t>>;
Pattern linear(double x0, double y0, double x1, double y1, Stops stops);
Pattern radial(double cx, double cy, double r0, double r1, Stops stops);

// Colour blend: t = 0 gives a, t = 1 gives b.
uint32_t mix(uint32_t a, uint32_t b, double t);

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void heartPath(cairo_t* cr, double cx, double cy, double size);
void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn = 0);
void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);

} // namespace stdgen
