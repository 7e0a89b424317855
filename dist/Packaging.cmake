# The Debian package: `cpack -G DEB` in the build folder after the build.
# Library dependencies come from dpkg-shlibdeps; what the programs load at run
# time without linking it is declared here. Desktop, icon and MIME caches are
# refreshed by the triggers of desktop-file-utils, hicolor-icon-theme and
# shared-mime-info, so the package needs no maintainer scripts.
set(CPACK_PACKAGE_NAME kerbloom)
set(CPACK_PACKAGE_VENDOR "The Kerbloom developers")
set(CPACK_PACKAGE_CONTACT "The Kerbloom developers <kerbloom@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "keyboard shooting game that uncovers pictures")
set(CPACK_PACKAGE_HOMEPAGE_URL https://kerbloom.github.io/)
set(CPACK_GENERATOR DEB)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The game's Japanese and Latin faces, found through fontconfig; the maker's
# window needs one of Qt's platform plugins.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic, fonts-dejavu-core, qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "desktop-file-utils, hicolor-icon-theme, shared-mime-info")
# CPack puts the summary above this as the description's first line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Kerbloom is a keyboard shooting game: a picture lies under a white cover of
cells with a keyboard of digits and letters laid over it. Each key shoots at
its place and wears the cover away; clear enough of it before the life gauge
runs out and the doors open on the whole picture. The texts of the game are
Japanese.
.
The package also holds kerbloom-maker, with which anyone makes add-on
packages (.ZUDA files) of their own pictures and messages, in dialogs or on
the command line.")

# Copyright, changelog and lintian overrides go into the package only.
configure_file(debian/changelog.in debian/changelog.Debian @ONLY)
add_custom_command(
  OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog.Debian.gz
  COMMAND gzip -9nkf ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog.Debian
  DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog.Debian
  VERBATIM)
add_custom_target(debian_files ALL DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog.Debian.gz)
configure_file(debian/DebianFiles.cmake.in debian/DebianFiles.cmake @ONLY)
set(CPACK_INSTALL_SCRIPTS ${CMAKE_CURRENT_BINARY_DIR}/debian/DebianFiles.cmake)

include(CPack)
