# SPDX-FileCopyrightText: 2026 The Kerbloom developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Writes the bytes of INPUT as a C++ array NAME in namespace NAMESPACE to
# OUTPUT, with a size constant NAME_size; run with cmake -P.
file(READ ${INPUT} hex HEX)
string(LENGTH "${hex}" digits)
math(EXPR size "${digits} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
file(WRITE ${OUTPUT} "// Generated from ${INPUT}.\n#include <cstddef>\n#include <cstdint>\n\nnamespace ${NAMESPACE} {\n\nextern const uint8_t ${NAME}[] = {\n    ${bytes}\n};\nextern const std::size_t ${NAME}_size = ${size};\n\n} // namespace ${NAMESPACE}\n")
