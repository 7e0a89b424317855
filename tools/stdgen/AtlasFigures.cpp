// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The animated sheets: walkers and nurses seen from above at an angle, birds
// from the side, and the mood marks shown above a walker's head.
#include <cmath>

#include "tools/stdgen/AtlasPainter.h"
#include "tools/stdgen/Shapes.h"

namespace stdgen {

namespace {

constexpr uint32_t kInk = 0x1A1430;

struct Outfit {
    uint32_t top;      // shirt or dress
    uint32_t topShade; // its shaded side
    uint32_t legs;
    uint32_t hair;
    uint32_t shoes;
    bool nurse;
};

constexpr uint32_t kSkin = 0xFFD4B4;
// A passer-by in a blue shirt and dark trousers; a nurse in pink with a
// white cap, white stockings and shoes: told apart at a glance.
constexpr Outfit kPasserBy{0x2F80E8, 0x1A4FA8, 0x34344E, 0x5A3418, 0x2A2030, false};
constexpr Outfit kNurse{0xFF86BC, 0xD0508C, 0xFFFFFF, 0x3A2418, 0xFFFFFF, true};

void inkAndFill(cairo_t* cr, uint32_t fill, double width = 1.0)
{
    setColour(cr, kInk);
    cairo_set_line_width(cr, width);
    cairo_stroke_preserve(cr);
    setColour(cr, fill);
    cairo_fill(cr);
}

// A limb as a round-ended stroke with an ink outline.
void limb(cairo_t* cr, double x0, double y0, double x1, double y1, double width, uint32_t colour)
{
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    setColour(cr, kInk);
    cairo_set_line_width(cr, width + 2);
    cairo_stroke(cr);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    setColour(cr, colour);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// Seen from above at an angle, as a walker on the field: head over body, feet
// at the bottom. The origin is the frame's middle; y grows downward.
constexpr double kHeadY = -8.5;
constexpr double kHeadRadius = 5.2;
constexpr double kShoulderY = -2.5;
constexpr double kHipY = 5;
constexpr double kFootY = 11.5;

void body(cairo_t* cr, const Outfit& outfit)
{
    // A nurse's dress widens into a skirt.
    const double hem = outfit.nurse ? 7.5 : kHipY + 0.5;
    const double flare = outfit.nurse ? 7 : 5;
    cairo_move_to(cr, -5, kShoulderY - 1);
    cairo_line_to(cr, 5, kShoulderY - 1);
    cairo_line_to(cr, flare, hem);
    cairo_line_to(cr, -flare, hem);
    cairo_close_path(cr);
    Pattern shade = linear(-6, 0, 6, 0, {{0, outfit.top}, {1, outfit.topShade}});
    setColour(cr, kInk);
    cairo_set_line_width(cr, 1.0);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    cairo_set_source(cr, shade.get());
    cairo_fill(cr);
}

void cap(cairo_t* cr, double x)
{
    roundedRect(cr, x - 3.6, kHeadY - kHeadRadius - 1.6, 7.2, 3.6, 1);
    inkAndFill(cr, 0xFFFFFF, 0.8);
    cairo_rectangle(cr, x - 0.5, kHeadY - kHeadRadius - 1.2, 1, 2.8);
    cairo_rectangle(cr, x - 1.4, kHeadY - kHeadRadius - 0.3, 2.8, 1);
    setColour(cr, 0xE02040);
    cairo_fill(cr);
}

// Facing the viewer (walking down) or away (walking up): legs step in turn,
// arms swing against them.
void frontOrBack(cairo_t* cr, double swing, const Outfit& outfit, bool front)
{
    for (int side : {-1, 1}) {
        const double lift = side * swing > 0 ? 1.5 : 0;
        limb(cr, side * 2.3, kHipY, side * 2.3, kFootY - lift, 2.6, outfit.legs);
        ellipsePath(cr, side * 2.4, kFootY + 0.8 - lift, 1.9, 1.3);
        inkAndFill(cr, outfit.shoes, 0.8);
    }
    for (int side : {-1, 1}) {
        const double reach = -side * swing * 1.6;
        limb(cr, side * 5.6, kShoulderY + 0.5, side * 6.6, kHipY - 0.5 + reach, 2.2, outfit.top);
        ellipsePath(cr, side * 6.6, kHipY + 0.6 + reach, 1.4, 1.4);
        inkAndFill(cr, kSkin, 0.8);
    }
    body(cr, outfit);
    ellipsePath(cr, 0, kHeadY, kHeadRadius, kHeadRadius);
    inkAndFill(cr, front ? kSkin : outfit.hair);
    if (front) {
        // Hair over the brow, two eyes and rosy cheeks.
        cairo_arc(cr, 0, kHeadY, kHeadRadius, M_PI, 2 * M_PI);
        cairo_line_to(cr, kHeadRadius, kHeadY - 1);
        cairo_curve_to(cr, 2, kHeadY - 2.5, -2, kHeadY - 2.5, -kHeadRadius, kHeadY - 1);
        cairo_close_path(cr);
        setColour(cr, outfit.hair);
        cairo_fill(cr);
        for (int side : {-1, 1}) {
            ellipsePath(cr, side * 1.9, kHeadY + 0.6, 0.8, 1.1);
            setColour(cr, kInk);
            cairo_fill(cr);
            ellipsePath(cr, side * 3.2, kHeadY + 2.4, 1.1, 0.7);
            setColour(cr, 0xFF8090, 0.7);
            cairo_fill(cr);
        }
    }
    if (outfit.nurse)
        cap(cr, 0);
}

// Walking to the right: one leg and one arm swing forward as the others go
// back; the face looks ahead.
void profile(cairo_t* cr, double swing, const Outfit& outfit)
{
    limb(cr, 0, kHipY, -swing * 3.2, kFootY, 2.6, outfit.legs);
    limb(cr, 0, kShoulderY + 0.5, swing * 3.4, kHipY - 0.5, 2.2, outfit.topShade);
    body(cr, outfit);
    limb(cr, 0, kHipY, swing * 3.2, kFootY, 2.6, outfit.legs);
    for (double foot : {-swing * 3.2, swing * 3.2}) {
        ellipsePath(cr, foot + 1, kFootY + 0.8, 2, 1.3);
        inkAndFill(cr, outfit.shoes, 0.8);
    }
    limb(cr, 0, kShoulderY + 0.5, -swing * 3.4, kHipY - 0.5, 2.2, outfit.top);
    ellipsePath(cr, -swing * 3.4, kHipY + 0.6, 1.4, 1.4);
    inkAndFill(cr, kSkin, 0.8);
    ellipsePath(cr, 0.5, kHeadY, kHeadRadius, kHeadRadius);
    inkAndFill(cr, kSkin);
    // Hair over the back and top of the head.
    cairo_arc(cr, 0.5, kHeadY, kHeadRadius, M_PI * 0.55, M_PI * 1.85);
    cairo_curve_to(cr, 1.5, kHeadY - 2, -0.5, kHeadY, -1, kHeadY + 3);
    cairo_close_path(cr);
    setColour(cr, outfit.hair);
    cairo_fill(cr);
    ellipsePath(cr, 3.2, kHeadY + 0.2, 0.8, 1.1);
    setColour(cr, kInk);
    cairo_fill(cr);
    if (outfit.nurse)
        cap(cr, 0.5);
}

// Row d is the way a walker of direction d goes: down, right, up, left.
void walkerFigure(cairo_t* cr, int step, int direction, const Outfit& outfit)
{
    // Walking frames 0..3: one foot forward, together, the other forward, together.
    static constexpr double kSwing[4] = {1, 0, -1, 0};
    const double swing = kSwing[step];
    switch (direction & 3) {
    case 0:
        return frontOrBack(cr, swing, outfit, true);
    case 2:
        return frontOrBack(cr, swing, outfit, false);
    case 3:
        cairo_scale(cr, -1, 1);
        [[fallthrough]];
    default:
        profile(cr, swing, outfit);
    }
}

void birdWing(cairo_t* cr, int wing)
{
    // Wing frames 0..3: up, level, down, level.
    static constexpr double kAngle[4] = {-1.0, -0.2, 0.7, -0.2};
    cairo_save(cr);
    cairo_translate(cr, -1, -1);
    cairo_rotate(cr, kAngle[wing]);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 3, 0);
    cairo_curve_to(cr, 1, -7, -6, -12, -12, -11);
    cairo_curve_to(cr, -9, -6, -6, -2, -3, 1);
    cairo_close_path(cr);
    cairo_restore(cr);
    inkAndFill(cr, 0x2C7FD8);
}

void moodShot(cairo_t* cr, double cx, double cy, double s)
{
    // The four-cornered anger sign.
    for (int i = 0; i < 4; ++i) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, i * M_PI / 2);
        cairo_move_to(cr, 1.5 * s, -5 * s);
        cairo_curve_to(cr, 1.5 * s, -2 * s, 2 * s, -1.5 * s, 5 * s, -1.5 * s);
        cairo_restore(cr);
    }
    setColour(cr, 0x500010);
    cairo_set_line_width(cr, 3.4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke_preserve(cr);
    setColour(cr, 0xFF3040);
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
}

void moodHealed(cairo_t* cr, double cx, double cy, double s)
{
    heartPath(cr, cx, cy, 12 * s);
    setColour(cr, 0x500020);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke_preserve(cr);
    setColour(cr, 0xFF6A9A);
    cairo_fill(cr);
}

void moodArrived(cairo_t* cr, double cx, double cy, double s)
{
    // A musical note: a pleased walker hums.
    ellipsePath(cr, cx - 2.5 * s, cy + 4 * s, 2.8 * s, 2.1 * s);
    cairo_move_to(cr, cx + 0.2 * s, cy + 4 * s);
    cairo_line_to(cr, cx + 0.2 * s, cy - 6 * s);
    cairo_curve_to(cr, cx + 3 * s, cy - 4 * s, cx + 5 * s, cy - 3 * s, cx + 4 * s, cy);
    setColour(cr, 0x102040);
    cairo_set_line_width(cr, 2.6);
    cairo_stroke_preserve(cr);
    ellipsePath(cr, cx - 2.5 * s, cy + 4 * s, 2.8 * s, 2.1 * s);
    setColour(cr, 0x40D0A0);
    cairo_fill(cr);
    cairo_move_to(cr, cx + 0.2 * s, cy + 4 * s);
    cairo_line_to(cr, cx + 0.2 * s, cy - 6 * s);
    cairo_curve_to(cr, cx + 3 * s, cy - 4 * s, cx + 5 * s, cy - 3 * s, cx + 4 * s, cy);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

} // namespace

void paintWalker(cairo_t* cr, const AtlasRect& r, int step, int direction, bool nurse)
{
    // The game turns each row a little toward the exact walking angle, and a
    // standing walker turns through the rows unrotated.
    cairo_translate(cr, r.left + r.width() / 2.0, r.top + r.height() / 2.0);
    // A soft shadow grounds the figure on the white cover.
    ellipsePath(cr, 0, kFootY + 1, 7.5, 2.6);
    Pattern shadow(cairo_pattern_create_radial(0, kFootY + 1, 0, 0, kFootY + 1, 7.5));
    addStop(shadow.get(), 0, 0x000000, 0.35);
    addStop(shadow.get(), 1, 0x000000, 0);
    cairo_set_source(cr, shadow.get());
    cairo_fill(cr);
    walkerFigure(cr, step, direction, nurse ? kNurse : kPasserBy);
}

void paintBird(cairo_t* cr, const AtlasRect& r, int wing, bool facingLeft)
{
    cairo_translate(cr, r.left + 16, r.top + 17);
    if (facingLeft)
        cairo_scale(cr, -1, 1);
    // Tail, body, far wing, head, beak, eye.
    cairo_move_to(cr, -8, 0);
    cairo_line_to(cr, -15, -4);
    cairo_line_to(cr, -14, 3);
    cairo_close_path(cr);
    inkAndFill(cr, 0x2C7FD8);
    ellipsePath(cr, -1, 1, 9, 6);
    Pattern body = linear(0, -5, 0, 7, {{0, 0x6CC0FF}, {0.55, 0x4A9CF0}, {0.56, 0xFFF4E0}, {1, 0xFFE8C8}});
    setColour(cr, kInk);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke_preserve(cr);
    cairo_set_source(cr, body.get());
    cairo_fill(cr);
    ellipsePath(cr, 8, -3, 5, 5);
    inkAndFill(cr, 0x5AB4FF);
    cairo_move_to(cr, 12.5, -4);
    cairo_line_to(cr, 16, -2);
    cairo_line_to(cr, 12.5, -0.5);
    cairo_close_path(cr);
    inkAndFill(cr, 0xFFB020, 1);
    ellipsePath(cr, 9.5, -4, 1.2, 1.2);
    setColour(cr, kInk);
    cairo_fill(cr);
    ellipsePath(cr, 9, -1.3, 1.4, 0.9);
    setColour(cr, 0xFF90A0, 0.8);
    cairo_fill(cr);
    birdWing(cr, wing);
}

void paintMoodMark(cairo_t* cr, const AtlasRect& r, int frame, int kind)
{
    // The mark bobs and pulses over the four frames.
    static constexpr double kLift[4] = {0, -1, -2, -1};
    static constexpr double kScale[4] = {0.9, 1.0, 1.1, 1.0};
    const double cx = r.left + 12, cy = r.top + 8.5 + kLift[frame];
    const double s = kScale[frame];
    if (kind == 0)
        moodShot(cr, cx, cy, s);
    else if (kind == 1)
        moodHealed(cr, cx, cy, s);
    else
        moodArrived(cr, cx, cy, s);
}

} // namespace stdgen
