# SPDX-FileCopyrightText: 2026 The Kerbloom developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# cmake -D MANIFEST=install_manifest.txt -P UninstallManifest.cmake
if(NOT EXISTS "${MANIFEST}")
  message(FATAL_ERROR "Nothing to uninstall: ${MANIFEST} is missing (no `cmake --install` from this build folder yet).")
endif()
file(STRINGS "${MANIFEST}" installed)
foreach(file IN LISTS installed)
  set(path "$ENV{DESTDIR}${file}")
  if(EXISTS "${path}" OR IS_SYMLINK "${path}")
    message(STATUS "Removing ${path}")
    file(REMOVE "${path}")
  endif()
  cmake_path(GET path PARENT_PATH folder)
  cmake_path(GET folder FILENAME folder_name)
  file(GLOB left "${folder}/*")
  if(folder_name STREQUAL "kerbloom" AND NOT left)
    file(REMOVE_RECURSE "${folder}")
  endif()
endforeach()
