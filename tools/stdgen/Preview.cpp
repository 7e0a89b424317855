// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/stdgen/Preview.h"

#include <cairo.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "content/SpriteAtlas.h"
#include "support/Cp932.h"
#include "tools/stdgen/AtlasPainter.h"
#include "tools/stdgen/Canvas.h"
#include "tools/stdgen/Shapes.h"
#include "tools/stdgen/Stages.h"

namespace stdgen {

namespace {

// Builds the files that let a person check generated content. contactSheet decodes the atlas PNG
// from memory through a cairo read callback and paints it over a checkerboard, so transparent
// areas show. It then outlines every frame of every atlas record in one of six repeating colours,
// numbers each record and writes a legend of names and rectangles in the same colours to the
// right. writePreview writes the atlas, the contact sheet, the title and stage pictures, the
// sounds and a UTF-8 text dump into one directory, and lets a failed write stop the rest by
// throwing. kMargin is the border around the atlas, and kLegendWidth is the extra width to its
// right.
constexpr int kMargin = 16;
constexpr int kLegendWidth = 560;

// The reader holds a reference, so the byte vector must outlive the decode. position counts the
// bytes already handed to cairo.
struct PngReader {
    const std::vector<uint8_t>& bytes;
    size_t position = 0;
};

cairo_status_t readPng(void* closure, unsigned char* data, unsigned int length)
{
    auto* reader = static_cast<PngReader*>(closure);
    // A request for more bytes than remain fails the whole read, rather than returning a short
    // block. cairo then reports the surface as failed.
    if (reader->position + length > reader->bytes.size())
        return CAIRO_STATUS_READ_ERROR;
    std::copy_n(reader->bytes.begin() + static_cast<long>(reader->position), length, data);
    reader->position += length;
    return CAIRO_STATUS_SUCCESS;
}

void checkerboard(cairo_t* cr, double x, double y, double w, double h)
{
    // The checks are 16 pixel squares. When w or h is not a multiple of 16, the last row or column
    // runs past the given area.
    for (int cy = 0; cy * 16 < h; ++cy)
        for (int cx = 0; cx * 16 < w; ++cx) {
            setColour(cr, (cx + cy) % 2 ? 0x8898A8 : 0x6A7A8A);
            cairo_rectangle(cr, x + cx * 16, y + cy * 16, 16, 16);
            cairo_fill(cr);
        }
}

uint32_t outlineColour(size_t index)
{
    static constexpr uint32_t kColours[] = {0xFF3040, 0x30E060, 0x40A0FF, 0xFFD020, 0xFF60FF, 0x30FFFF};
    // The colours repeat every six records, so record 7 shares record 1's colour. The same index
    // is used for outlines and legend lines, which keeps them matched.
    return kColours[index % 6];
}

void outlineRecords(cairo_t* cr)
{
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 11);
    for (size_t i = 0; i < kAtlasTable.size(); ++i) {
        const AtlasEntry& e = kAtlasTable[i];
        setColour(cr, outlineColour(i));
        cairo_set_line_width(cr, 1);
        for (int row = 0; row < e.rows; ++row)
            for (int col = 0; col < e.columns; ++col) {
                const AtlasRect f = e.frame(col, row);
                // The half-pixel offset and the one-pixel shrink put each 1 pixel line exactly
                // inside the frame's own pixels, instead of blurring across its edge.
                cairo_rectangle(cr, kMargin + f.left + 0.5, kMargin + f.top + 0.5, f.width() - 1, f.height() - 1);
                cairo_stroke(cr);
            }
        const std::string label = std::to_string(i + 1);
        // The label box is 8 pixels plus 7 per digit wide. It is drawn at the record's top-left
        // corner, and its dark backing keeps the number readable on any sprite.
        cairo_rectangle(cr, kMargin + e.rect.left, kMargin + e.rect.top, 8 + 7 * label.size(), 13);
        setColour(cr, 0x000000, 0.75);
        cairo_fill(cr);
        cairo_move_to(cr, kMargin + e.rect.left + 3, kMargin + e.rect.top + 11);
        setColour(cr, outlineColour(i));
        cairo_show_text(cr, label.c_str());
    }
}

void legend(cairo_t* cr, double x)
{
    cairo_select_font_face(cr, "DejaVu Sans Mono", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 15);
    double y = kMargin + 16;
    setColour(cr, 0xFFFFFF);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, "PEXO_HR.AIR entry 0: sprite atlas 1024 x 1024");
    y += 30;
    for (size_t i = 0; i < kAtlasTable.size(); ++i) {
        const AtlasEntry& e = kAtlasTable[i];
        char line[160];
        // Numbers start at 1 to match the labels on the sheet. The columns by rows grid is printed
        // only for records with more than one frame.
        std::snprintf(line, sizeof line, "%2zu %-14s %4d,%4d - %4d,%4d %s", i + 1, std::string(e.name).c_str(),
                      e.rect.left, e.rect.top, e.rect.right, e.rect.bottom,
                      e.columns * e.rows > 1 ? (std::to_string(e.columns) + "x" + std::to_string(e.rows)).c_str() : "");
        setColour(cr, outlineColour(i));
        cairo_move_to(cr, x, y);
        cairo_show_text(cr, line);
        y += 22;
    }
    char strip[96];
    std::snprintf(strip, sizeof strip, "   gauge strip    %4d,%4d - %4d,%4d (white)", kGaugeStrip.left, kGaugeStrip.top,
                  kGaugeStrip.right, kGaugeStrip.bottom);
    setColour(cr, 0xFFFFFF);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, strip);
}

void writeFile(const std::filesystem::path& path, const void* data, size_t size)
{
    std::ofstream out(path, std::ios::binary);
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    // The stream state is checked after the write, so a failure to open or to write both end in
    // the exception naming the path.
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

void writeFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes)
{
    writeFile(path, bytes.data(), bytes.size());
}

std::string readable(const std::string& stored)
{
    // The stored text is cut at its first NUL before conversion. A failed conversion becomes a
    // single "?". The carriage returns are then dropped, so CR LF line ends become plain LF.
    auto utf8 = tovi::cp932ToUtf8(stored.substr(0, stored.find('\0')));
    std::string out;
    for (char c : utf8.value_or("?"))
        if (c != '\r')
            out += c;
    return out;
}

void writeTexts(const StandardContent& content, const std::filesystem::path& path)
{
    std::string text = "credit: " + readable(content.credit) + "\n";
    const auto& plans = standardStages();
    // The three kinds name messages[0], [1] and [2] in that order.
    static const char* const kKinds[] = {"start", "clear", "picture"};
    for (size_t i = 0; i < content.stages.size(); ++i) {
        // Stage i is described by plans[i], so standardStages() must have at least as many entries
        // as content.stages.
        text += "\n== stage " + std::to_string(i + 1) + ": " + std::string(plans[i].about) + "\n";
        for (int k = 0; k < 3; ++k)
            text += std::string("-- ") + kKinds[k] + "\n" + readable(content.stages[i].messages[k]) + "\n";
    }
    writeFile(path, text.data(), text.size());
}

} // namespace

std::vector<uint8_t> contactSheet(const std::vector<uint8_t>& atlasPng)
{
    PngReader reader{atlasPng};
    cairo_surface_t* atlas = cairo_image_surface_create_from_png_stream(readPng, &reader);
    // A failed decode still returns a surface object, which is destroyed before throwing.
    if (cairo_surface_status(atlas) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(atlas);
        throw std::runtime_error("cannot read the atlas back");
    }
    // The sheet is the atlas size plus a margin on each side, with the legend width added to the
    // right.
    Canvas sheet(kAtlasSize + 2 * kMargin + kLegendWidth, kAtlasSize + 2 * kMargin, false);
    cairo_t* cr = sheet.cr();
    setColour(cr, 0x202428);
    cairo_paint(cr);
    checkerboard(cr, kMargin, kMargin, kAtlasSize, kAtlasSize);
    // The atlas is drawn over the checkerboard, so its transparent pixels show the checks. It is
    // freed right after painting, since only the sheet is kept.
    cairo_set_source_surface(cr, atlas, kMargin, kMargin);
    cairo_paint(cr);
    cairo_surface_destroy(atlas);
    outlineRecords(cr);
    legend(cr, kAtlasSize + 2 * kMargin);
    return sheet.toPng();
}

void writePreview(const StandardContent& content, const std::string& directory)
{
    const std::filesystem::path dir(directory);
    // Missing parent directories are created. Existing files with the same names are overwritten.
    std::filesystem::create_directories(dir);
    writeFile(dir / "atlas.png", content.atlas);
    writeFile(dir / "contact_sheet.png", contactSheet(content.atlas));
    writeFile(dir / content.titlePicture.name, content.titlePicture.bytes);
    for (const auto& stage : content.stages)
        writeFile(dir / stage.picture.name, stage.picture.bytes);
    for (const auto& sound : content.sounds)
        writeFile(dir / ("sound_" + sound.name), sound.bytes);
    writeTexts(content, dir / "texts.txt");
}

} // namespace stdgen
