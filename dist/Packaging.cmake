# SPDX-FileCopyrightText: 2026 The Kerbloom developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian packages: `cpack -G DEB` in the build folder after the build.
#   kerbloom       the stripped programs (architecture-dependent), with the
#                  desktop entries and metainfo that start them
#   kerbloom-data  archive, icons, manual pages and MIME type (architecture
#                  all)
# The programs' debug symbols stay in the build folder (PROGRAM.debug).
# Library dependencies come from dpkg-shlibdeps; what the programs load at run
# time without linking it is declared here. Desktop, icon and MIME caches are
# refreshed by the triggers of desktop-file-utils, hicolor-icon-theme and
# shared-mime-info, so the packages need no maintainer scripts.
set(CPACK_PACKAGE_NAME kerbloom)
set(CPACK_PACKAGE_VENDOR "The Kerbloom developers")
set(CPACK_PACKAGE_CONTACT "The Kerbloom developers <kerbloom@users.noreply.github.com>")
set(CPACK_PACKAGE_HOMEPAGE_URL https://kerbloom.github.io/)
set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL programs data)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SOURCE kerbloom)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(package_version ${PROJECT_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE})

# Each package's description starts with its own summary line.
set(about_game "Kerbloom is a keyboard shooting game: a picture lies under a white cover of
cells with a keyboard of digits and letters laid over it. Each key shoots at
its place and wears the cover away; clear enough of it before the life gauge
runs out and the doors open on the whole picture. The texts of the game are
Japanese.")

set(CPACK_DEBIAN_PROGRAMS_PACKAGE_NAME kerbloom)
set(CPACK_DEBIAN_PROGRAMS_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
# The game's Japanese and Latin faces, found through fontconfig; the maker's
# window needs one of Qt's platform plugins.
set(CPACK_DEBIAN_PROGRAMS_PACKAGE_DEPENDS
    "kerbloom-data (= ${package_version}), fonts-ipafont-gothic, fonts-dejavu-core, qt6-qpa-plugins")
# Without Qt's Wayland plugin the maker runs through Xwayland on a Wayland
# desktop, where there is one; without a libdecor plugin the game's window
# has no title bar on a compositor that draws none (weston, GNOME).
set(CPACK_DEBIAN_PROGRAMS_PACKAGE_RECOMMENDS "qt6-wayland, libdecor-0-plugin-1-cairo")
set(CPACK_DEBIAN_PROGRAMS_DESCRIPTION "keyboard shooting game that uncovers pictures
${about_game}
.
The package also holds kerbloom-maker, with which anyone makes add-on
packages (.ZUDA files) of their own pictures and messages, in dialogs or on
the command line.")

set(CPACK_DEBIAN_DATA_PACKAGE_NAME kerbloom-data)
set(CPACK_DEBIAN_DATA_PACKAGE_ARCHITECTURE all)
set(CPACK_DEBIAN_DATA_PACKAGE_RECOMMENDS
    "kerbloom (= ${package_version}), desktop-file-utils, hicolor-icon-theme, shared-mime-info")
set(CPACK_DEBIAN_DATA_DESCRIPTION "keyboard shooting game that uncovers pictures - data
${about_game}
.
This package holds the game's standard data (pictures, sprites, sounds and
music), its icons, manual pages and the type of add-on packages.")

# Copyright and changelog go into each package only, never into a plain
# `cmake --install`.
configure_file(debian/changelog.in debian/changelog.Debian @ONLY)
add_custom_command(
  OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog.Debian.gz
  COMMAND gzip -9nkf ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog.Debian
  DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog.Debian
  VERBATIM)
add_custom_target(debian_files ALL DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog.Debian.gz)
foreach(component programs data)
  string(TOUPPER ${component} upper)
  install(FILES debian/copyright ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog.Debian.gz
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${CPACK_DEBIAN_${upper}_PACKAGE_NAME}
          COMPONENT ${component} EXCLUDE_FROM_ALL)
endforeach()

# Debian's games live in /usr/games, whatever KERBLOOM_PROGRAM_DIR says; the
# packages carry the release date as every file's time.
configure_file(debian/DebianLayout.cmake.in debian/DebianLayout.cmake @ONLY)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_BINARY_DIR}/debian/DebianLayout.cmake)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_SOURCE_DIR}/debian/ReleaseTime.cmake)
set(CPACK_KERBLOOM_SOURCE_DATE_EPOCH ${KERBLOOM_SOURCE_DATE_EPOCH})

include(CPack)
