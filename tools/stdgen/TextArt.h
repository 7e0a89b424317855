// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Lettering that reads over any picture: a soft glow, a dark outline, a
// gradient fill and a glossy upper half, fitted into a box.
#include <cairo.h>

#include <cstdint>
#include <string_view>
#include <vector>

namespace stdgen {

struct TextStyle {
    const char* family = "DejaVu Sans";
    bool bold = true;
    bool italic = false;
    std::vector<uint32_t> fill{0xFFFFFF, 0xDDDDDD}; // top to bottom
    uint32_t outline = 0x202040;
    double outlineWidth = 6;
    uint32_t glow = 0xFFFFFF;
    double glowWidth = 0; // 0: no glow
    double glowAlpha = 0.6;
    double gloss = 0.35; // alpha of the highlight on the upper half
    double letterSpacing = 0;
};

struct TextBox {
    double x, y, w, h;
};

// Draws text centred in box, scaled to fill it (keeping its proportions).
void drawTextArt(cairo_t* cr, std::string_view utf8, const TextBox& box, const TextStyle& style);

// Puts the text's outline into the current path, fitted into box; returns the
// scale used.
double textPathFitted(cairo_t* cr, std::string_view utf8, const TextBox& box, const TextStyle& style);

} // namespace stdgen
