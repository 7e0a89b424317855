// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/stdgen/Canvas.h"

#include <stdexcept>

namespace stdgen {

namespace {

// Cairo's write callback. Each chunk is appended to the vector passed as closure, and success is
// always reported.
cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length)
{
    auto* out = static_cast<std::vector<uint8_t>*>(closure);
    out->insert(out->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

} // namespace

// surface_ is declared before cr_, so the surface is created first and the context is built on it.
// Destruction runs in reverse, freeing the context before its surface.
Canvas::Canvas(int width, int height, bool withAlpha)
    : width_(width), height_(height),
      surface_(cairo_image_surface_create(withAlpha ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24, width, height)),
      cr_(cairo_create(surface_.get()))
{
    // Cairo reports failure through error objects rather than null. A context made on a failed
    // surface is itself in an error state, so one check covers both.
    if (cairo_status(cr_.get()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot create a drawing surface");
}

uint32_t* Canvas::pixels()
{
    // Flushing first makes pending drawing visible in the raw buffer. After writing pixels
    // directly, a caller uses markDirty before drawing with Cairo again.
    cairo_surface_flush(surface_.get());
    return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface_.get()));
}

int Canvas::stride() const
{
    // Cairo gives the stride in bytes, and dividing by 4 gives 32-bit words; a 1024-pixel ARGB32
    // row of 4096 bytes yields 1024.
    return cairo_image_surface_get_stride(surface_.get()) / 4;
}

void Canvas::markDirty()
{
    cairo_surface_mark_dirty(surface_.get());
}

std::vector<uint8_t> Canvas::toPng()
{
    std::vector<uint8_t> png;
    cairo_surface_flush(surface_.get());
    if (cairo_surface_write_to_png_stream(surface_.get(), appendBytes, &png) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot encode a PNG image");
    return png;
}

} // namespace stdgen
