# SPDX-FileCopyrightText: 2026 The Kerbloom developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# `cmake --build build --target uninstall` removes what the last
# `cmake --install` from this build folder installed (DESTDIR as then), as
# its install_manifest.txt lists it, and the game's own folder once empty.
add_custom_target(uninstall
  COMMAND ${CMAKE_COMMAND} -D MANIFEST=${CMAKE_BINARY_DIR}/install_manifest.txt
          -P ${CMAKE_CURRENT_SOURCE_DIR}/UninstallManifest.cmake
  VERBATIM)
