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
