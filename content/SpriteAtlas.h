// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The sprite atlas: where each of the 24 records lies in the 1024 x 1024
// picture of entry 0, how it is anchored when drawn, and how many frames an
// animated sheet holds. The generator paints into these rectangles and the
// game cuts its sprites out of them.
#include <array>
#include <string_view>

namespace content {

struct AtlasRect {
    int left, top, right, bottom;
    constexpr int width() const { return right - left; }
    constexpr int height() const { return bottom - top; }
};

// Where a sprite's drawing position lies within it.
enum class Anchor { Centre, TopLeft };

struct AtlasEntry {
    std::string_view name;
    AtlasRect rect; // one frame of a sheet
    int columns = 1;
    int rows = 1;
    Anchor anchor = Anchor::Centre;

    constexpr AtlasRect frame(int column, int row) const
    {
        const int w = rect.width(), h = rect.height();
        return {rect.left + w * column, rect.top + h * row, rect.left + w * (column + 1), rect.top + h * (row + 1)};
    }
    constexpr AtlasRect whole() const
    {
        return {rect.left, rect.top, rect.left + rect.width() * columns, rect.top + rect.height() * rows};
    }
};

// In atlas order.
enum SpriteName {
    titleLogo,
    titleSubtitle,
    startPrompt,
    doorPanel,
    messageFrame,
    advanceCursor,
    readySign,
    clearSign,
    gaugePanel,
    rainIcon,
    healthIcon,
    timeIcon,
    shotSprite,
    rainSprite,
    clockSprite,
    shotMark,
    restoreMark,
    personSheet,
    nurseSheet,
    birdSheet,
    failureSign,
    itemBox,
    staffPanel,
    moodMarks,
    kSpriteCount
};

inline constexpr int kAtlasSize = 1024;

inline constexpr std::array<AtlasEntry, kSpriteCount> kAtlasTable{{
    {"titleLogo", {0, 0, 464, 101}},
    {"titleSubtitle", {0, 101, 230, 138}},
    {"startPrompt", {0, 138, 408, 167}},
    {"doorPanel", {0, 167, 196, 647}, 1, 1, Anchor::TopLeft},
    {"messageFrame", {0, 840, 600, 1024}},
    {"advanceCursor", {230, 101, 262, 133}, 2, 1},
    {"readySign", {0, 678, 594, 840}},
    {"clearSign", {582, 2, 1024, 81}},
    {"gaugePanel", {463, 110, 1024, 176}, 1, 1, Anchor::TopLeft},
    {"rainIcon", {294, 101, 326, 133}},
    {"healthIcon", {326, 101, 358, 133}},
    {"timeIcon", {358, 101, 390, 133}},
    {"shotSprite", {464, 56, 474, 66}},
    {"rainSprite", {464, 0, 520, 56}},
    {"clockSprite", {608, 772, 826, 1024}},
    {"shotMark", {422, 101, 454, 133}},
    {"restoreMark", {520, 0, 576, 56}},
    {"personSheet", {832, 830, 856, 862}, 4, 4},
    {"nurseSheet", {928, 830, 952, 862}, 4, 4},
    {"birdSheet", {896, 960, 928, 992}, 4, 2},
    {"failureSign", {200, 534, 690, 676}},
    {"itemBox", {392, 101, 420, 133}},
    {"staffPanel", {200, 180, 730, 530}},
    {"moodMarks", {595, 723, 619, 739}, 4, 3},
}};

// The white strip the gauges are cut from (tinted by the life colour); a
// gauge of length n shows its first n columns.
inline constexpr AtlasRect kGaugeStrip{512, 82, 1024, 108};
inline constexpr int kGaugeLength = kGaugeStrip.width();

} // namespace content
