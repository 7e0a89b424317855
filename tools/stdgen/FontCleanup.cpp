// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/stdgen/FontCleanup.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>

namespace stdgen {

void releaseFontCaches()
{
    cairo_debug_reset_static_data();
    FcFini();
}

} // namespace stdgen
