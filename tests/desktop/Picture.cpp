// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/desktop/Picture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace desktoptest {
namespace {

// Bars are black; a dark game picture is not black throughout a line.
constexpr int kBlackLimit = 8;

// Alpha is ignored; e.g. 0xFF080808 counts as black, 0xFF090000 does not.
bool black(uint32_t argb)
{
    return ((argb >> 16) & 0xFF) <= kBlackLimit && ((argb >> 8) & 0xFF) <= kBlackLimit && (argb & 0xFF) <= kBlackLimit;
}

// Shifts 0, 8 and 16 cover blue, green and red only, so the sum runs from 0 to 765 and alpha never
// counts.
int channelDifference(uint32_t a, uint32_t b)
{
    int sum = 0;
    for (int shift = 0; shift <= 16; shift += 8)
        sum += std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF));
    return sum;
}

} // namespace

Picture::Picture(const std::string& path)
{
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded == nullptr)
        throw std::runtime_error("cannot read " + path);
    // Converting to ARGB8888 makes each pixel one uint32_t laid out as the shifts in black and
    // channelDifference expect, whatever format the file had.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    // Freed before the null check so the decoded surface is not leaked when conversion fails.
    SDL_FreeSurface(loaded);
    if (argb == nullptr)
        throw std::runtime_error("cannot convert " + path);
    width_ = argb->w;
    height_ = argb->h;
    argb_.resize(static_cast<size_t>(width_) * height_);
    // Copied row by row because the surface's pitch may be larger than width times four bytes.
    for (int y = 0; y < height_; ++y) {
        const auto* row =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
        std::copy(row, row + width_, argb_.begin() + static_cast<ptrdiff_t>(y) * width_);
    }
    SDL_FreeSurface(argb);
}

bool Picture::blackRow(int y, int left, int right) const
{
    // The range is half-open; an empty range counts as black.
    for (int x = left; x < right; ++x)
        if (!black(at(x, y)))
            return false;
    return true;
}

bool Picture::blackColumn(int x, int top, int bottom) const
{
    for (int y = top; y < bottom; ++y)
        if (!black(at(x, y)))
            return false;
    return true;
}

tovi::shell::Rect Picture::clipped(const tovi::shell::Rect& r) const
{
    // Right and bottom are clamped against the clamped left and top, so the result never has
    // negative size; e.g. in a 100-pixel-wide picture {-10, 5, 120, 50} becomes {0, 5, 100, 50}.
    const int left = std::clamp(r.left, 0, width_), top = std::clamp(r.top, 0, height_);
    return {left, top, std::clamp(r.right, left, width_), std::clamp(r.bottom, top, height_)};
}

tovi::shell::Rect Picture::contentIn(const tovi::shell::Rect& region) const
{
    // Only what the screen shows of the region.
    tovi::shell::Rect r = clipped(region);
    // Rows are trimmed first, then columns only over the rows kept; a region that is black
    // throughout shrinks to zero height.
    while (r.top < r.bottom && blackRow(r.top, r.left, r.right))
        ++r.top;
    while (r.bottom > r.top && blackRow(r.bottom - 1, r.left, r.right))
        --r.bottom;
    while (r.left < r.right && blackColumn(r.left, r.top, r.bottom))
        ++r.left;
    while (r.right > r.left && blackColumn(r.right - 1, r.top, r.bottom))
        --r.right;
    return r;
}

double Picture::differenceFrom(const tovi::shell::Rect& area, const Picture& reference,
                               const tovi::shell::Rect& referenceArea) const
{
    // An empty area, or one not wholly inside this picture, gets 255, the largest mean, so any
    // limit a caller compares with fails.
    if (area.width() <= 0 || area.height() <= 0 || referenceArea.width() <= 0 || referenceArea.height() <= 0 ||
        clipped(area) != area)
        return 255;
    long long sum = 0;
    for (int y = 0; y < referenceArea.height(); ++y)
        for (int x = 0; x < referenceArea.width(); ++x) {
            // The middle of the shown texel that covers this reference texel.
            const int sx = area.left + (2 * x + 1) * area.width() / (2 * referenceArea.width());
            const int sy = area.top + (2 * y + 1) * area.height() / (2 * referenceArea.height());
            sum += channelDifference(at(sx, sy), reference.at(referenceArea.left + x, referenceArea.top + y));
        }
    // Divided by three channels and the reference's pixel count, giving a mean from 0 to 255.
    return static_cast<double>(sum) / (3.0 * referenceArea.width() * referenceArea.height());
}

double Picture::uniformBlockShare(const tovi::shell::Rect& shown, int factor) const
{
    const tovi::shell::Rect area = clipped(shown);
    long long blocks = 0, uniform = 0;
    // Blocks are laid from the clipped area's top-left corner; a partial block at the right or
    // bottom edge is not counted.
    for (int y = area.top; y + factor <= area.bottom; y += factor)
        for (int x = area.left; x + factor <= area.right; x += factor) {
            ++blocks;
            bool same = true;
            for (int dy = 0; dy < factor && same; ++dy)
                for (int dx = 0; dx < factor && same; ++dx)
                    same = at(x + dx, y + dy) == at(x, y);
            uniform += same ? 1 : 0;
        }
    // No whole block fits, e.g. when the area is smaller than factor, so the share is 0.
    return blocks == 0 ? 0 : static_cast<double>(uniform) / static_cast<double>(blocks);
}

} // namespace desktoptest
