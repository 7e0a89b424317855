// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/stdgen/Scenery.h"

#include <algorithm>
#include <cmath>

namespace stdgen {

// Paints the building blocks of the generated pictures onto a Canvas. Cairo-path helpers handle
// skies, glows, discs, stars, ridges, shimmer, pines, trees and flowers, and per-pixel helpers
// handle clouds, foliage and grain. Every random placement draws from the one shared Random
// through uniform, in call order, so the same seed and the same sequence of calls repeat a picture
// exactly. The noise field is different: it is a pure function of coordinates and noiseSeed_,
// which is taken from the Random once at construction. The free functions argb and smoothstep pack
// colours and shape edges for the per-pixel callbacks.
Scenery::Scenery(Canvas& canvas, tovi::Random& random) : canvas_(canvas), random_(random), noiseSeed_(random.next()) {}

double Scenery::uniform(double lo, double hi)
{
    // Dividing by 2^32 maps a 32-bit draw into [lo, hi), with hi itself never reached.
    return lo + (hi - lo) * (random_.next() / 4294967296.0);
}

void Scenery::sky(double top, double bottom, Stops stops)
{
    Pattern p(cairo_pattern_create_linear(0, top, 0, bottom));
    for (const auto& [offset, rgb] : stops)
        addStop(p.get(), offset, rgb);
    cairo_set_source(cr(), p.get());
    // The last colour carries on below, so nothing under a ridge stays unpainted.
    cairo_rectangle(cr(), 0, top, width(), height() - top);
    cairo_fill(cr());
}

void Scenery::glow(double cx, double cy, double radius, uint32_t colour, double alpha)
{
    // The glow drops to 35 percent of its alpha at 0.4 of the radius and reaches zero at the rim,
    // so it has a bright core and a long soft falloff.
    Pattern p(cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius));
    addStop(p.get(), 0, colour, alpha);
    addStop(p.get(), 0.4, colour, alpha * 0.35);
    addStop(p.get(), 1, colour, 0);
    cairo_set_source(cr(), p.get());
    cairo_arc(cr(), cx, cy, radius, 0, 2 * M_PI);
    cairo_fill(cr());
}

void Scenery::disc(double cx, double cy, double radius, uint32_t inner, uint32_t outer)
{
    // The gradient's centre sits up and left of the disc, at 0.3 radius, and reaches 1.3 radii.
    // This makes every disc look lit from the upper left.
    Pattern p = radial(cx - radius * 0.3, cy - radius * 0.3, 0, radius * 1.3, {{0, inner}, {1, outer}});
    cairo_set_source(cr(), p.get());
    cairo_arc(cr(), cx, cy, radius, 0, 2 * M_PI);
    cairo_fill(cr());
}

void Scenery::stars(int count, double yMax, double maxSize)
{
    for (int i = 0; i < count; ++i) {
        const double x = uniform(0, width()), y = uniform(0, yMax);
        // Cubing keeps most stars near 0.4. Those above 0.6 of maxSize also get a sparkle. With
        // maxSize 2, that takes size above 1.2, so u cubed above 0.4, u above about 0.74, which is
        // roughly a quarter of the stars.
        const double size = maxSize * std::pow(uniform(0, 1), 3) + 0.4;
        const double alpha = uniform(0.35, 1.0);
        const uint32_t tint = chance(0.5) ? 0xBFD8FF : 0xFFE8C0;
        setColour(cr(), mix(0xFFFFFF, tint, uniform(0, 0.6)), alpha);
        cairo_arc(cr(), x, y, size, 0, 2 * M_PI);
        cairo_fill(cr());
        if (size > maxSize * 0.6)
            sparkle(x, y, size * 4, alpha * 0.8);
    }
}

uint32_t argb(double alpha, uint32_t rgb)
{
    // The alpha is clamped to [0, 1] and rounded to one byte, so 0.5 gives 128. The RGB is masked
    // to its low 24 bits.
    return (static_cast<uint32_t>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255)) << 24) | (rgb & 0xFFFFFF);
}

double smoothstep(double edge0, double edge1, double x)
{
    // The input is scaled and clamped to [0, 1], then passed through the cubic 3t^2 - 2t^3. With
    // edges 0 and 0.2, x 0.1 gives t 0.5 and a result of 0.5. It requires edge0 != edge1.
    const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

void Scenery::cloud(double cx, double cy, double w, double h, uint32_t light, uint32_t shade, double alpha)
{
    const double rx = w / 2, ry = h / 2;
    const double offset = uniform(0, 1000);
    // Noise can push the edge out by about a third of the radius.
    perPixelIn(static_cast<int>(cx - rx * 1.4), static_cast<int>(cy - ry * 1.8), static_cast<int>(cx + rx * 1.4),
               static_cast<int>(cy + ry), [&](int x, int y) {
                   const double dx = (x - cx) / rx, dy = (y - cy) / ry;
                   // Domed top, flat base.
                   const double dome = dy < 0 ? dy * 0.7 : dy * 2.2;
                   const double n = noise(x + offset, y * 1.2, h * 0.45, 5);
                   // The density is 1 at the centre and 0 on the ellipse. The noise term pushes
                   // the edge in or out by up to 0.75.
                   const double density = 1 - (dx * dx + dome * dome) + (n - 0.5) * 1.5;
                   const double a = smoothstep(0.0, 0.2, density);
                   if (a <= 0)
                       return 0u;
                   // Billows: the noise's slope towards the light brightens, away from it shades.
                   const double slope = noise(x + offset - 3, y * 1.2 - 4, h * 0.45, 5) - n;
                   // The light is stronger towards the top, through the -dy term, and on noise
                   // slopes. The factor of 9 makes small slope differences show.
                   const double lit = std::clamp(0.7 - dy * 0.4 + slope * 9 + (n - 0.5) * 0.5, 0.0, 1.0);
                   return argb(a * alpha, mix(shade, light, lit));
               });
}

void Scenery::foliage(double cx, double cy, double rx, double ry, uint32_t light, uint32_t dark)
{
    const double offset = uniform(0, 1000);
    // Unlike cloud, the box is symmetric at 1.4 radii on every side. The noise cell never drops
    // below 3 pixels.
    perPixelIn(static_cast<int>(cx - rx * 1.4), static_cast<int>(cy - ry * 1.4), static_cast<int>(cx + rx * 1.4),
               static_cast<int>(cy + ry * 1.4), [&](int x, int y) {
                   const double dx = (x - cx) / rx, dy = (y - cy) / ry;
                   const double n = noise(x + offset, y + offset, std::max(3.0, rx * 0.35), 3);
                   const double density = 1 - (dx * dx + dy * dy) + (n - 0.5) * 1.1;
                   // The narrow 0.08 edge gives foliage a sharper rim than the clouds.
                   const double a = smoothstep(0.0, 0.08, density);
                   if (a <= 0)
                       return 0u;
                   const double leaves = noise(x * 3.0 + offset, y * 3.0, 5, 2);
                   // The light falls from the upper left, through the -dx and -dy terms. The finer
                   // leaves noise, at three times the frequency, breaks it into speckles.
                   const double lit = std::clamp(0.55 - dx * 0.3 - dy * 0.45 + (leaves - 0.5) * 1.2, 0.0, 1.0);
                   return argb(a, mix(dark, light, lit));
               });
}

std::vector<double> Scenery::ridgeLine(double baseY, double amplitude, double roughness)
{
    // This is midpoint displacement on 65 points. The two ends are random, then each level fills
    // the midpoints between known points. The offset scale is amplitude times roughness per
    // halving, so amplitude 40 and roughness 0.5 give ±20 at step 32 and ±0.625 at step 1.
    const int n = 64;
    std::vector<double> line(n + 1, 0.0);
    line[0] = uniform(-1, 1) * amplitude;
    line[n] = uniform(-1, 1) * amplitude;
    for (int step = n / 2; step >= 1; step /= 2) {
        const double spread = amplitude * std::pow(roughness, std::log2(double(n) / step));
        for (int i = step; i < n; i += 2 * step)
            line[i] = (line[i - step] + line[i + step]) / 2 + uniform(-1, 1) * spread;
    }
    for (double& y : line)
        y += baseY;
    return line;
}

void Scenery::fillBelow(const std::vector<double>& line, uint32_t top, uint32_t bottom, double alpha)
{
    // The 65 points are spread evenly across the full width, so each segment is width/64 pixels.
    const double step = double(width()) / double(line.size() - 1);
    // The gradient runs from the highest point of the line (its smallest y) to the bottom edge, so
    // the top colour lands on the peak.
    const double highest = *std::min_element(line.begin(), line.end());
    cairo_move_to(cr(), 0, height());
    for (size_t i = 0; i < line.size(); ++i)
        cairo_line_to(cr(), i * step, line[i]);
    cairo_line_to(cr(), width(), height());
    cairo_close_path(cr());
    Pattern p(cairo_pattern_create_linear(0, highest, 0, height()));
    addStop(p.get(), 0, top, alpha);
    addStop(p.get(), 1, bottom, alpha);
    cairo_set_source(cr(), p.get());
    cairo_fill(cr());
}

void Scenery::ridge(double baseY, double amplitude, double roughness, uint32_t top, uint32_t bottom)
{
    fillBelow(ridgeLine(baseY, amplitude, roughness), top, bottom);
}

void Scenery::shimmer(double yTop, double yBottom, uint32_t colour, int count, double alpha)
{
    for (int i = 0; i < count; ++i) {
        const double t = uniform(0, 1);
        // Squaring t crowds the streaks towards yTop. The streaks there are also shorter and
        // thinner, through the (0.3 + t) and 0.8 + 1.6t terms, which suggests distance.
        const double y = yTop + (yBottom - yTop) * t * t;
        const double len = uniform(8, 50) * (0.3 + t);
        // The start x begins 20 pixels left of the edge, so some streaks enter from outside the
        // picture.
        const double x = uniform(-20, width());
        setColour(cr(), colour, alpha * uniform(0.3, 1));
        cairo_rectangle(cr(), x, y, len, 0.8 + t * 1.6);
        cairo_fill(cr());
    }
}

void Scenery::pine(double x, double baseY, double height, uint32_t colour, uint32_t snow, bool snowy)
{
    // The trunk takes the lowest 15 percent of the height and is a browned version of the tree
    // colour.
    setColour(cr(), mix(colour, 0x2A1A10, 0.5));
    cairo_rectangle(cr(), x - height * 0.04, baseY - height * 0.15, height * 0.08, height * 0.15);
    cairo_fill(cr());
    const int tiers = 4;
    for (int i = 0; i < tiers; ++i) {
        const double t = double(i) / tiers;
        // The four tiers overlap and narrow towards the top. With a height of 100, tier 0 runs
        // from 51.25 to 12 above the base with a half-width of 32, and tier 3 runs from 100 to 57
        // with a half-width of 15.2. The last top therefore lands exactly at the full height.
        const double tierTop = baseY - height * (0.35 + 0.65 * (t + 1.0 / tiers));
        const double tierBottom = baseY - height * (0.12 + 0.6 * t);
        const double half = height * 0.32 * (1 - t * 0.7);
        cairo_move_to(cr(), x, tierTop);
        cairo_line_to(cr(), x + half, tierBottom);
        cairo_line_to(cr(), x - half, tierBottom);
        cairo_close_path(cr());
        Pattern p =
            linear(x - half, 0, x + half, 0, {{0, mix(colour, 0xFFFFFF, 0.15)}, {1, mix(colour, 0x000000, 0.35)}});
        cairo_set_source(cr(), p.get());
        cairo_fill(cr());
        // The snow cap is a triangle hugging the upper left slope of each tier.
        if (snowy) {
            cairo_move_to(cr(), x, tierTop);
            cairo_line_to(cr(), x + half * 0.45, tierTop + (tierBottom - tierTop) * 0.45);
            cairo_line_to(cr(), x - half * 0.6, tierBottom - (tierBottom - tierTop) * 0.1);
            cairo_close_path(cr());
            setColour(cr(), snow, 0.9);
            cairo_fill(cr());
        }
    }
}

void Scenery::roundTree(double x, double baseY, double size, uint32_t leaf, uint32_t shade)
{
    // The trunk tapers from 0.16 size at the base to 0.08 at 0.7 size up. The main crown, centred
    // at 0.85 size, covers its top.
    cairo_move_to(cr(), x - size * 0.08, baseY);
    cairo_line_to(cr(), x - size * 0.04, baseY - size * 0.7);
    cairo_line_to(cr(), x + size * 0.04, baseY - size * 0.7);
    cairo_line_to(cr(), x + size * 0.08, baseY);
    cairo_close_path(cr());
    setColour(cr(), 0x4A3020);
    cairo_fill(cr());
    // The light colour lifts the leaf towards a pale tint, and the shade comes from the caller.
    const uint32_t light = mix(leaf, 0xFFFFB0, 0.3);
    foliage(x, baseY - size * 0.85, size * 0.5, size * 0.42, light, shade);
    foliage(x - size * 0.22, baseY - size * 0.62, size * 0.28, size * 0.22, light, shade);
    foliage(x + size * 0.24, baseY - size * 0.66, size * 0.28, size * 0.22, light, shade);
}

void Scenery::flower(double x, double y, double size, uint32_t petal, uint32_t heart)
{
    // A random turn in [0, pi) keeps the flowers from all showing the same petal angle.
    const double turn = uniform(0, M_PI);
    for (int i = 0; i < 5; ++i) {
        const double a = turn + i * 2 * M_PI / 5;
        // The five petal ellipses build one path, and the single radial fill below covers them all
        // at once.
        ellipsePath(cr(), x + std::cos(a) * size * 0.5, y + std::sin(a) * size * 0.32, size * 0.38, size * 0.28);
    }
    Pattern p = radial(x, y, 0, size, {{0, mix(petal, 0xFFFFFF, 0.5)}, {1, petal}});
    cairo_set_source(cr(), p.get());
    cairo_fill(cr());
    setColour(cr(), heart);
    ellipsePath(cr(), x, y, size * 0.2, size * 0.15);
    cairo_fill(cr());
}

void Scenery::sparkle(double x, double y, double size, double alpha)
{
    starPath(cr(), x, y, size, size * 0.12, 4);
    setColour(cr(), 0xFFFFFF, alpha);
    cairo_fill(cr());
}

double Scenery::lattice(int x, int y) const
{
    // The seed and both coordinates are mixed with multiplications and xor-shifts, and the low 24
    // bits are kept. The result is a value in [0, 1] that depends only on noiseSeed_ and the
    // integer point. Negative coordinates wrap through the unsigned cast.
    uint32_t h = noiseSeed_ ^ (static_cast<uint32_t>(x) * 0x8DA6B343u) ^ (static_cast<uint32_t>(y) * 0xD8163841u);
    h = (h ^ (h >> 13)) * 0x5BD1E995u;
    h ^= h >> 15;
    return (h & 0xFFFFFF) / double(0xFFFFFF);
}

double Scenery::noise(double x, double y, double cell, int octaves) const
{
    double sum = 0, weight = 0, amplitude = 1;
    for (int o = 0; o < octaves; ++o) {
        const double fx = x / cell, fy = y / cell;
        // This is value noise: the four surrounding lattice values are blended with
        // smoothstep-shaped weights.
        const int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
        double tx = fx - ix, ty = fy - iy;
        tx = tx * tx * (3 - 2 * tx);
        ty = ty * ty * (3 - 2 * ty);
        // The salt shifts each octave to a different part of the lattice, so the octaves do not
        // repeat each other's pattern.
        const int salt = o * 1013;
        const double a = lattice(ix + salt, iy), b = lattice(ix + 1 + salt, iy);
        const double c = lattice(ix + salt, iy + 1), d = lattice(ix + 1 + salt, iy + 1);
        sum += amplitude * ((a * (1 - tx) + b * tx) * (1 - ty) + (c * (1 - tx) + d * tx) * ty);
        weight += amplitude;
        // Each octave has half the cell size and half the weight of the one before. The sum is
        // divided by the total weight, so the result stays in [0, 1]. With 3 octaves the weights
        // are 1, 0.5 and 0.25, which total 1.75.
        amplitude *= 0.5;
        cell *= 0.5;
    }
    return sum / weight;
}

void Scenery::grain(double amount)
{
    uint32_t* pixels = canvas_.pixels();
    const int stride = canvas_.stride();
    for (int y = 0; y < height(); ++y) {
        for (int x = 0; x < width(); ++x) {
            uint32_t& p = pixels[y * stride + x];
            // The shift is fixed by the pixel position and the seed. amount 2 gives values in -2
            // to 2, truncated towards zero, so most are -1, 0 or 1.
            const int delta = static_cast<int>((lattice(x * 7 + 3, y * 13 + 5) - 0.5) * 2 * amount);
            // The alpha byte is kept. Each of the three colour bytes is moved by the same shift
            // and clamped to 0..255.
            uint32_t out = p & 0xFF000000u;
            for (int shift = 0; shift <= 16; shift += 8) {
                const int v = std::clamp(static_cast<int>((p >> shift) & 0xFF) + delta, 0, 255);
                out |= static_cast<uint32_t>(v) << shift;
            }
            p = out;
        }
    }
    // This is called once, after the direct writes to the pixel buffer.
    canvas_.markDirty();
}

void Scenery::blendPixel(uint32_t& dst, uint32_t argb)
{
    const uint32_t a = argb >> 24;
    // A fully transparent colour, such as the 0u returned by callbacks that skip a pixel, leaves
    // the destination untouched.
    if (a == 0)
        return;
    uint32_t out = 0xFF000000u;
    for (int shift = 0; shift <= 16; shift += 8) {
        const uint32_t s = (argb >> shift) & 0xFF, d = (dst >> shift) & 0xFF;
        // Each channel is blended with rounding, and the result is always opaque. With a 128,
        // source 255 and destination 0, the channel is (32640 + 127) / 255 = 128.
        out |= ((s * a + d * (255 - a) + 127) / 255) << shift;
    }
    dst = out;
}

} // namespace stdgen
