// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/stdgen/TextArt.h"

#include <algorithm>
#include <string>

#include "tools/stdgen/Canvas.h"
#include "tools/stdgen/Shapes.h"

namespace stdgen {

namespace {

// The path is first built at this font size and then rescaled to the box, so the final text size
// depends on the box; letterSpacing is in these units and so scales with the text.
constexpr double kDesignSize = 100;

void selectFont(cairo_t* cr, const TextStyle& style)
{
    cairo_select_font_face(cr, style.family, style.italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                           style.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, kDesignSize);
}

// Lays the characters out one by one so that spacing can be widened.
void appendGlyphPath(cairo_t* cr, std::string_view utf8, double spacing)
{
    // With no extra spacing the whole string goes to cairo in one call; otherwise each character
    // is laid out separately.
    if (spacing == 0) {
        cairo_text_path(cr, std::string(utf8).c_str());
        return;
    }
    size_t i = 0;
    while (i < utf8.size()) {
        size_t len = 1;
        const auto lead = static_cast<unsigned char>(utf8[i]);
        // The UTF-8 lead byte gives the character's length: 0xF0 and above is four bytes, 0xE0
        // three, 0xC0 two, anything else one; for example "é" (0xC3 0xA9) is taken as one two-byte
        // character.
        if (lead >= 0xF0)
            len = 4;
        else if (lead >= 0xE0)
            len = 3;
        else if (lead >= 0xC0)
            len = 2;
        const std::string ch(utf8.substr(i, len));
        cairo_text_path(cr, ch.c_str());
        // cairo_text_path leaves the current point where the next glyph would start, so this adds
        // spacing on top of each glyph's own advance.
        cairo_rel_move_to(cr, spacing, 0);
        i += len;
    }
}

} // namespace

double textPathFitted(cairo_t* cr, std::string_view utf8, const TextBox& box, const TextStyle& style)
{
    // This first pass, at design size from the origin, only measures the text's extents.
    selectFont(cr, style);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 0);
    appendGlyphPath(cr, utf8, style.letterSpacing);
    double x1, y1, x2, y2;
    cairo_path_extents(cr, &x1, &y1, &x2, &y2);
    // Strokes are centred on the path, so half the outline and half the glow stick out past the
    // glyphs; the margin keeps them, plus one unit, inside the box.
    const double margin = style.outlineWidth / 2 + style.glowWidth / 2 + 1;
    // The smaller axis ratio keeps proportions: a 400x100 box with outline 6 and no glow has
    // margin 4, and extents of 300x80 give min(392/300, 92/80) = 1.15.
    const double scale = std::min((box.w - 2 * margin) / (x2 - x1), (box.h - 2 * margin) / (y2 - y1));
    const double ox = box.x + box.w / 2 - scale * (x1 + x2) / 2;
    const double oy = box.y + box.h / 2 - scale * (y1 + y2) / 2;
    cairo_new_path(cr);
    // Cairo stores path points already transformed, so the fitted path stays in place after this
    // state is restored on return.
    SavedState saved(cr);
    cairo_translate(cr, ox, oy);
    cairo_scale(cr, scale, scale);
    cairo_move_to(cr, 0, 0);
    appendGlyphPath(cr, utf8, style.letterSpacing);
    return scale;
}

void drawTextArt(cairo_t* cr, std::string_view utf8, const TextBox& box, const TextStyle& style)
{
    SavedState saved(cr);
    textPathFitted(cr, utf8, box, style);
    double x1, y1, x2, y2;
    cairo_path_extents(cr, &x1, &y1, &x2, &y2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);

    // Three strokes from widest to narrowest, each at a third of glowAlpha, stack into a glow that
    // is strongest near the letters; outlineWidth 6 and glowWidth 9 give widths 15, 12 and 9.
    if (style.glowWidth > 0) {
        for (int i = 3; i >= 1; --i) {
            setColour(cr, style.glow, style.glowAlpha / 3);
            cairo_set_line_width(cr, style.outlineWidth + style.glowWidth * i / 3);
            cairo_stroke_preserve(cr);
        }
    }
    setColour(cr, style.outline);
    cairo_set_line_width(cr, style.outlineWidth);
    // The fill drawn next covers the inner half of this stroke, so only the outer half of the
    // outline shows.
    cairo_stroke_preserve(cr);

    Pattern fill(cairo_pattern_create_linear(0, y1, 0, y2));
    const size_t n = style.fill.size();
    for (size_t i = 0; i < n; ++i)
        addStop(fill.get(), n == 1 ? 0 : double(i) / double(n - 1), style.fill[i]);
    cairo_set_source(cr, fill.get());
    cairo_fill_preserve(cr);

    if (style.gloss > 0) {
        // Clipping to the glyphs keeps the highlight rectangle, which covers the upper half with a
        // 2-unit slack, on the letters only.
        cairo_clip(cr);
        Pattern gloss(cairo_pattern_create_linear(0, y1, 0, (y1 + y2) / 2));
        addStop(gloss.get(), 0, 0xFFFFFF, style.gloss);
        addStop(gloss.get(), 1, 0xFFFFFF, style.gloss * 0.3);
        cairo_set_source(cr, gloss.get());
        cairo_rectangle(cr, x1 - 2, y1 - 2, x2 - x1 + 4, (y2 - y1) / 2 + 2);
        cairo_fill(cr);
    }
}

} // namespace stdgen
