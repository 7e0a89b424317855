// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The brushes the stage pictures are painted with: skies, lights, clouds,
// ridges, water, trees, flowers, and per-pixel noise for texture.
#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "support/Random.h"
#include "tools/stdgen/Canvas.h"
#include "tools/stdgen/Shapes.h"

namespace stdgen {

class Scenery {
public:
    Scenery(Canvas& canvas, tovi::Random& random);

    cairo_t* cr() const { return canvas_.cr(); }
    int width() const { return canvas_.width(); }
    int height() const { return canvas_.height(); }

    double uniform(double lo, double hi);
    bool chance(double p) { return uniform(0, 1) < p; }

    // A vertical gradient from top to bottom, its last colour continuing below.
    void sky(double top, double bottom, Stops stops);
    void glow(double cx, double cy, double radius, uint32_t colour, double alpha);
    void disc(double cx, double cy, double radius, uint32_t inner, uint32_t outer);
    void stars(int count, double yMax, double maxSize);
    // A cumulus: noise inside an ellipse, lit from above, flat-bottomed.
    void cloud(double cx, double cy, double w, double h, uint32_t light, uint32_t shade, double alpha = 1);
    // A leafy crown: noise-edged ellipse lit from the upper left.
    void foliage(double cx, double cy, double rx, double ry, uint32_t light, uint32_t dark);

    // A ridge line from left to right (midpoint displacement), filled down to
    // the bottom of the picture with a vertical gradient.
    std::vector<double> ridgeLine(double baseY, double amplitude, double roughness);
    void fillBelow(const std::vector<double>& line, uint32_t top, uint32_t bottom, double alpha = 1);
    void ridge(double baseY, double amplitude, double roughness, uint32_t top, uint32_t bottom);

    void shimmer(double yTop, double yBottom, uint32_t colour, int count, double alpha);
    void pine(double x, double baseY, double height, uint32_t colour, uint32_t snow, bool snowy);
    void roundTree(double x, double baseY, double size, uint32_t leaf, uint32_t shade);
    void flower(double x, double y, double size, uint32_t petal, uint32_t heart);
    void sparkle(double x, double y, double size, double alpha);

    // Smooth value noise in [0, 1] with the given cell size and octaves.
    double noise(double x, double y, double cell, int octaves) const;
    // Adds a little film grain so flat areas are not dead.
    void grain(double amount);
    // A per-pixel colour layer: paint(x, y) gives ARGB with premultiplied-free
    // alpha in the top byte, blended over the picture.
    template <class F>
    void perPixel(F paint)
    {
        perPixelIn(0, 0, width(), height(), paint);
    }
    template <class F>
    void perPixelIn(int x0, int y0, int x1, int y1, F paint);

private:
    double lattice(int x, int y) const;
    void blendPixel(uint32_t& dst, uint32_t argb);

    Canvas& canvas_;
    tovi::Random& random_;
    uint32_t noiseSeed_;
};

template <class F>
void Scenery::perPixelIn(int x0, int y0, int x1, int y1, F paint)
{
    uint32_t* pixels = canvas_.pixels();
    const int stride = canvas_.stride();
    for (int y = std::max(0, y0); y < std::min(height(), y1); ++y)
        for (int x = std::max(0, x0); x < std::min(width(), x1); ++x)
            blendPixel(pixels[y * stride + x], paint(x, y));
    canvas_.markDirty();
}

// Alpha in the top byte, colour below: the form perPixel painters return.
uint32_t argb(double alpha, uint32_t rgb);
double smoothstep(double edge0, double edge1, double x);

} // namespace stdgen
