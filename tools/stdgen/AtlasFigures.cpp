// The animated sheets: walkers and nurses seen from above, birds from the
// side, and the mood marks shown above a walker's head.
#include <cmath>

#include "tools/stdgen/AtlasPainter.h"
#include "tools/stdgen/Shapes.h"

namespace stdgen {

namespace {

constexpr uint32_t kInk = 0x1A1430;

struct Outfit {
    uint32_t body;
    uint32_t bodyShade;
    uint32_t hair;
    uint32_t shoes;
};

constexpr Outfit kPasserBy{0x4FA3F0, 0x2660B8, 0x6A3C1C, 0x3A2A28};
constexpr Outfit kNurse{0xFFB8D8, 0xE07AA8, 0xF0A030, 0xFFFFFF};

void inkAndFill(cairo_t* cr, uint32_t fill, double width = 1.2)
{
    setColour(cr, kInk);
    cairo_set_line_width(cr, width);
    cairo_stroke_preserve(cr);
    setColour(cr, fill);
    cairo_fill(cr);
}

// The figure faces up (towards -y) around the origin; the caller rotates it.
void walkerFigure(cairo_t* cr, int step, const Outfit& outfit, bool nurse)
{
    // Walking frames 0..3: one foot forward, together, the other forward, together.
    static constexpr double kSwing[4] = {1, 0, -1, 0};
    const double swing = kSwing[step];
    ellipsePath(cr, -3.6, -swing * 5.5, 2.4, 3.4);
    inkAndFill(cr, outfit.shoes);
    ellipsePath(cr, 3.6, swing * 5.5, 2.4, 3.4);
    inkAndFill(cr, outfit.shoes);
    // Hands swing against the feet.
    ellipsePath(cr, -8.8, swing * 3.5, 2.2, 2.2);
    inkAndFill(cr, 0xFFD8B8);
    ellipsePath(cr, 8.8, -swing * 3.5, 2.2, 2.2);
    inkAndFill(cr, 0xFFD8B8);
    // Shoulders (a skirt for the nurse).
    ellipsePath(cr, 0, 0.5, nurse ? 8.6 : 8.2, nurse ? 6.2 : 5.2);
    Pattern body = linear(-8, 0, 8, 0, {{0, outfit.body}, {1, outfit.bodyShade}});
    setColour(cr, kInk);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke_preserve(cr);
    cairo_set_source(cr, body.get());
    cairo_fill(cr);
    // Head from above, a little ahead of the shoulders.
    ellipsePath(cr, 0, -1.2, 5.2, 5.2);
    inkAndFill(cr, outfit.hair);
    ellipsePath(cr, -1.6, -3, 1.8, 1.2);
    setColour(cr, 0xFFFFFF, 0.35);
    cairo_fill(cr);
    if (nurse) {
        roundedRect(cr, -3.8, -4.6, 7.6, 5.2, 1.2);
        inkAndFill(cr, 0xFFFFFF, 1);
        cairo_rectangle(cr, -0.8, -3.9, 1.6, 3.8);
        cairo_rectangle(cr, -1.9, -2.8, 3.8, 1.6);
        setColour(cr, 0xE02040);
        cairo_fill(cr);
    } else {
        // A fringe shows which way the walker faces.
        ellipsePath(cr, 0, -5.2, 3.4, 1.3);
        setColour(cr, 0x3A200C);
        cairo_fill(cr);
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
    // Row d faces the way a walker of direction d goes: down, right, up, left.
    // The game tilts each row a little toward the exact walking angle, and a
    // standing walker turns through the rows unrotated. The figure is drawn
    // facing up, so each row is it turned by that row's angle.
    static const double kRowAngle[4] = {M_PI, M_PI / 2, 0, 3 * M_PI / 2};
    cairo_translate(cr, r.left + r.width() / 2.0, r.top + r.height() / 2.0);
    cairo_rotate(cr, kRowAngle[direction & 3]);
    // A soft shadow grounds the figure on the white cover.
    ellipsePath(cr, 0.8, 1.2, 10.5, 8);
    Pattern shadow(cairo_pattern_create_radial(0.8, 1.2, 0, 0.8, 1.2, 10.5));
    addStop(shadow.get(), 0, 0x000000, 0.3);
    addStop(shadow.get(), 1, 0x000000, 0);
    cairo_set_source(cr, shadow.get());
    cairo_fill(cr);
    cairo_scale(cr, 1.08, 1.08);
    walkerFigure(cr, step, nurse ? kNurse : kPasserBy, nurse);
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
