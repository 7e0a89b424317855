// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A Cairo image surface with its drawing context, owned together.
#include <cairo.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace stdgen {

class Canvas {
public:
    // withAlpha: ARGB32 (the atlas); otherwise RGB24 (pictures).
    Canvas(int width, int height, bool withAlpha);

    cairo_t* cr() const { return cr_.get(); }
    cairo_surface_t* surface() const { return surface_.get(); }
    int width() const { return width_; }
    int height() const { return height_; }

    // Direct access to the premultiplied pixels, row stride in 32-bit words.
    uint32_t* pixels();
    int stride() const;
    void markDirty();

    std::vector<uint8_t> toPng();

private:
    struct SurfaceFree {
        void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
    };
    struct ContextFree {
        void operator()(cairo_t* c) const { cairo_destroy(c); }
    };

    int width_;
    int height_;
    std::unique_ptr<cairo_surface_t, SurfaceFree> surface_;
    std::unique_ptr<cairo_t, ContextFree> cr_;
};

// Saves and restores the Cairo state around a scope.
class SavedState {
public:
    explicit SavedState(cairo_t* cr) : cr_(cr) { cairo_save(cr_); }
    ~SavedState() { cairo_restore(cr_); }
    SavedState(const SavedState&) = delete;
    SavedState& operator=(const SavedState&) = delete;

private:
    cairo_t* cr_;
};

} // namespace stdgen
