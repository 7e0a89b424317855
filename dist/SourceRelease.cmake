# SPDX-FileCopyrightText: 2026 The Kerbloom developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The source release: `cmake --build build --target dist` writes
# kerbloom-VERSION.tar.xz into the build folder, made by git from the
# committed HEAD, so that nothing untracked or built goes in. One commit
# gives the same bytes every time: git stamps each file with the commit's
# time, and xz runs on one thread.
find_package(Git QUIET)
set(source_name kerbloom-${PROJECT_VERSION})
add_custom_target(dist
  COMMAND ${GIT_EXECUTABLE} -C ${PROJECT_SOURCE_DIR} archive --format=tar --prefix=${source_name}/
          -o ${CMAKE_BINARY_DIR}/${source_name}.tar HEAD
  COMMAND xz -9 -T1 -f ${CMAKE_BINARY_DIR}/${source_name}.tar
  COMMAND ${CMAKE_COMMAND} -E echo ${CMAKE_BINARY_DIR}/${source_name}.tar.xz
  COMMENT "Packing the committed sources"
  VERBATIM)

# CPack's own source package would take the build folders too; it gets the
# same files as the tarball above.
set(CPACK_SOURCE_GENERATOR TXZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/;/\\\\.git$;/build[^/]*/;/Testing/;/\\\\.cache/")
