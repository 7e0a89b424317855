#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Kerbloom developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs every Debian package the project builds, tests and runs with.
# Quick when everything is present: apt is only called for what is missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang clang-format libclang-rt-14-dev
  zlib1g-dev libpng-dev libjpeg-dev libboost-dev libsodium-dev
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libx11-dev
  libwayland-dev wayland-protocols libdecor-0-plugin-1-cairo
  libfontconfig-dev fonts-ipafont-gothic fonts-dejavu-core qt6-base-dev qt6-translations-l10n qt6-image-formats-plugins libcairo2-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth x11-xkb-utils xdotool imagemagick evilwm x11-utils
  weston xwayland qt6-wayland sway jq
  desktop-file-utils appstream libxml2-utils shared-mime-info libglib2.0-bin
  man-db groff-base dpkg-dev file
  reuse lintian devscripts xz-utils git
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
