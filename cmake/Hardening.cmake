# SPDX-FileCopyrightText: 2026 The Kerbloom developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Debian's hardening of programs: fortified libc calls, stack protector,
# read-only relocations bound at start, position-independent executables.
# Level 3 of _FORTIFY_SOURCE also checks copies into buffers whose size is
# known only at run time, which is most of ours. Optimised builds only, since
# _FORTIFY_SOURCE needs the optimiser; the sanitizer builds bring their own
# checks and are left as they are.
include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(optimised $<NOT:$<CONFIG:Debug>>)
add_compile_definitions($<${optimised}:_FORTIFY_SOURCE=3>)
add_compile_options($<${optimised}:-fstack-protector-strong>)
add_link_options($<${optimised}:LINKER:-z,relro,-z,now>)
