// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/stdgen/GameIcon.h"

#include <cairo.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>
#include <stdexcept>

#include "support/FileStream.h"
#include "tools/stdgen/AtlasPainter.h"
#include "tools/stdgen/Canvas.h"
#include "tools/stdgen/Pictures.h"
#include "tools/stdgen/StandardContent.h"

namespace stdgen {
namespace {

// The icon is designed on a 48-unit square and scaled to each size.
constexpr double kDesign = 48;
// The frame is a 44-unit square inset 2 units into the 48-unit design, leaving a 2-unit margin on
// every side for the outline.
constexpr double kFrameInset = 2;
constexpr double kFrameSide = 44;
constexpr double kFrameRadius = 7;
// The cover is a 4 x 4 grid, so kCell is 44 / 4 = 11 units.
constexpr int kCells = 4;
constexpr double kCell = kFrameSide / kCells;
// Cover cells still standing, row by row from the top.
constexpr bool kStanding[kCells][kCells] = {
    {true, true, true, true}, {true, true, false, true}, {false, false, false, true}, {false, false, false, false}};
// Where the shot bursts (the atlas mark is 32 units wide) and how large.
constexpr double kBurstX = 24, kBurstY = 13, kBurstScale = 0.62;
// The part of the picture shown: a square from its left half, where the
// meadow's flowers are.
constexpr double kCropLeft = 40, kCropSide = kPictureHeight;

struct SurfaceFree {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceFree>;

// A read cursor over PNG bytes held by reference, so the vector must outlive the decode call.
struct PngSource {
    const std::vector<uint8_t>& bytes;
    size_t position = 0;
};

// Cairo's read callback must deliver exactly length bytes. If fewer remain, it returns a read
// error, which leaves the surface in an error state that decodePng turns into an exception.
cairo_status_t readPng(void* closure, unsigned char* data, unsigned int length)
{
    auto* source = static_cast<PngSource*>(closure);
    if (source->bytes.size() - source->position < length)
        return CAIRO_STATUS_READ_ERROR;
    std::memcpy(data, source->bytes.data() + source->position, length);
    source->position += length;
    return CAIRO_STATUS_SUCCESS;
}

Surface decodePng(const std::vector<uint8_t>& png)
{
    PngSource source{png};
    Surface surface(cairo_image_surface_create_from_png_stream(readPng, &source));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot decode the icon's picture");
    return surface;
}

// new_path drops any current point first. The four quarter arcs then run clockwise from the
// top-right corner, and Cairo joins each to the next with a straight edge.
void framePath(cairo_t* cr)
{
    cairo_new_path(cr);
    const double l = kFrameInset, t = kFrameInset, r = l + kFrameSide, b = t + kFrameSide, k = kFrameRadius;
    cairo_arc(cr, r - k, t + k, k, -M_PI / 2, 0);
    cairo_arc(cr, r - k, b - k, k, 0, M_PI / 2);
    cairo_arc(cr, l + k, b - k, k, M_PI / 2, M_PI);
    cairo_arc(cr, l + k, t + k, k, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void paintPicture(cairo_t* cr, cairo_surface_t* picture)
{
    const SavedState saved(cr);
    cairo_translate(cr, kFrameInset, kFrameInset);
    // The scale maps kCropSide picture units onto the 44-unit frame. The source offset of
    // -kCropLeft puts picture column 40 at the frame's left edge, so only that square of the
    // picture fills the frame.
    cairo_scale(cr, kFrameSide / kCropSide, kFrameSide / kCropSide);
    cairo_set_source_surface(cr, picture, -kCropLeft, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
    cairo_paint(cr);
}

// White cells with a faint seam, as the game's cover shows them.
void paintCover(cairo_t* cr)
{
    // All standing cells go into one path, then are filled near-white and stroked thinly, so the
    // seams appear between them. For example, kStanding[1][2] is false, so the cell at x 24, y 13
    // stays open onto the picture.
    for (int row = 0; row < kCells; ++row)
        for (int col = 0; col < kCells; ++col)
            if (kStanding[row][col])
                cairo_rectangle(cr, kFrameInset + kCell * col, kFrameInset + kCell * row, kCell, kCell);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.96);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.72, 0.75, 0.82);
    cairo_set_line_width(cr, 0.7);
    cairo_stroke(cr);
}

void paintBurst(cairo_t* cr)
{
    const SavedState saved(cr);
    cairo_translate(cr, kBurstX, kBurstY);
    // The shot mark is drawn into a 32-unit rectangle centred on the origin. After the translate
    // and the 0.62 scale, it is centred at (24, 13) and is about 19.8 units wide.
    cairo_scale(cr, kBurstScale, kBurstScale);
    const AtlasRect mark{-16, -16, 16, 16};
    paintShotMark(cr, mark);
}

void paintOutline(cairo_t* cr)
{
    // The outline is stroked last and outside the frame clip, so its full width shows over the
    // picture, the cover and the burst.
    framePath(cr);
    cairo_set_source_rgb(cr, 0.13, 0.16, 0.31);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
}

} // namespace

std::vector<uint8_t> gameIconPng(const std::vector<uint8_t>& picturePng, int size)
{
    const Surface picture = decodePng(picturePng);
    Canvas canvas(size, size, true);
    cairo_t* cr = canvas.cr();
    // One scale maps the 48-unit design onto the pixel size; at size 256 each unit is about 5.33
    // pixels.
    cairo_scale(cr, size / kDesign, size / kDesign);
    {
        // The clip is saved and dropped at the end of this scope, so only the picture and cover
        // are confined to the rounded frame. The burst and outline drawn after it are not.
        const SavedState clipped(cr);
        framePath(cr);
        cairo_clip(cr);
        paintPicture(cr, picture.get());
        paintCover(cr);
    }
    paintBurst(cr);
    paintOutline(cr);
    return canvas.toPng();
}

void writeGameIcons(const std::string& directory, const std::vector<int>& sizes)
{
    std::filesystem::create_directories(directory);
    // The PNG bytes of stage picture 0 are fetched once, and gameIconPng decodes them again for
    // each size.
    const std::vector<uint8_t> picture = stagePicture(0).bytes;
    for (const int size : sizes) {
        const std::vector<uint8_t> png = gameIconPng(picture, size);
        // Each size gets its own file named by its pixel size, such as 64.png inside the
        // directory.
        tovi::FileWriteStream out(directory + "/" + std::to_string(size) + ".png");
        out.write(png.data(), static_cast<uint32_t>(png.size()));
    }
}

} // namespace stdgen
