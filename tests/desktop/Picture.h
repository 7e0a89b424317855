// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A screenshot read back for checks: where the game area lies between its
// black bars, whether it shows the expected picture, whether it is sharp.
#include <cstdint>
#include <string>
#include <vector>

#include "shell/Device.h"

namespace desktoptest {

class Picture {
public:
    // Throws std::runtime_error when the file cannot be read.
    explicit Picture(const std::string& path);

    int width() const { return width_; }
    int height() const { return height_; }
    uint32_t at(int x, int y) const { return argb_[static_cast<size_t>(y) * width_ + x]; }

    // The part of the region that is not black bars: the rows and columns
    // at its edges that are black throughout are bars.
    tovi::shell::Rect contentIn(const tovi::shell::Rect& region) const;
    // The mean difference per colour channel (0 to 255) between the area,
    // sampled at the reference's size, and the reference area.
    double differenceFrom(const tovi::shell::Rect& area, const Picture& reference,
                          const tovi::shell::Rect& referenceArea) const;
    // The share of factor x factor blocks of the area that are one colour,
    // as a picture enlarged by sampling the nearest texel is.
    double uniformBlockShare(const tovi::shell::Rect& shown, int factor) const;

private:
    // The part of the rectangle inside the picture.
    tovi::shell::Rect clipped(const tovi::shell::Rect& r) const;
    bool blackRow(int y, int left, int right) const;
    bool blackColumn(int x, int top, int bottom) const;

    int width_ = 0;
    int height_ = 0;
    std::vector<uint32_t> argb_;
};

} // namespace desktoptest
