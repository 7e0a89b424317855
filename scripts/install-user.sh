#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Kerbloom developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the build in build/ for the current user under ~/.local, stripped,
# and refreshes the caches there that the desktop reads (MIME types, desktop
# entries), which a package's triggers would refresh system-wide.
#   scripts/install-user.sh            install
#   scripts/install-user.sh --remove   remove what the last install put there
set -euo pipefail
cd "$(dirname "$0")/.."
prefix=$HOME/.local

if [ "${1:-}" = --remove ]; then
  cmake --build build --target uninstall
else
  cmake --install build --prefix "$prefix" --strip
fi
[ ! -d "$prefix/share/mime" ] || update-mime-database "$prefix/share/mime"
[ ! -d "$prefix/share/applications" ] || update-desktop-database "$prefix/share/applications"
case ":$PATH:" in
  *":$prefix/bin:"*) ;;
  *) echo "Add $prefix/bin to PATH (for example in ~/.profile) so that the menu's entries and a package's double-click find the programs." ;;
esac
