#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Kerbloom developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian packages as `cpack -G DEB` makes them from this build: the two
# packages' fields and files, programs in /usr/games stripped and hardened,
# lintian --pedantic, and a second run that gives the same bytes.
#   deb-test.sh BUILD_FOLDER VERSION
set -euo pipefail
build=$1 version=$2-1
arch=$(dpkg --print-architecture)
work=$(mktemp -d "${TMPDIR:-/tmp}/kerbloom-deb-test.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
step() { echo "== $*"; }

pack() { (cd "$build" && cpack -G DEB -B "$1" >"$1.log" 2>&1) || { cat "$1.log"; exit 1; }; }

step "cpack -G DEB"
pack "$work/first"
programs=kerbloom_${version}_$arch.deb
data=kerbloom-data_${version}_all.deb
packages=$(cd "$work/first" && ls -- *deb | sort)
[ "$packages" = "$(printf '%s\n' "$data" "$programs")" ] || fail "cpack made: $packages"

step "fields"
field() { dpkg-deb -f "$work/first/$1" "$2"; }
[ "$(field $programs Architecture)" = "$arch" ] || fail "kerbloom is for $(field $programs Architecture)"
[ "$(field $data Architecture)" = all ] || fail "kerbloom-data is for $(field $data Architecture)"
[[ "$(field $programs Depends)" == *"kerbloom-data (= $version)"* ]] || fail "kerbloom depends: $(field $programs Depends)"
[[ "$(field $data Recommends)" == *"kerbloom (= $version)"* ]] || fail "kerbloom-data recommends: $(field $data Recommends)"
[[ "$(field $programs Recommends)" == *"qt6-wayland"*"libdecor-0-plugin-1-cairo"* ]] ||
  fail "kerbloom recommends: $(field $programs Recommends)"
for package in $programs $data; do
  [ "$(field $package Section)" = games ] || fail "$package: section $(field $package Section)"
  members=$(ar t "$work/first/$package" | tr '\n' ' ')
  [[ $members == *" data.tar.xz " ]] || fail "$package holds $members"
done

step "files"
listing() { dpkg-deb -c "$work/first/$1" | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\./||' | sort; }
expected_programs=(usr/games/kerbloom usr/games/kerbloom-maker
  usr/share/doc/kerbloom/changelog.Debian.gz usr/share/doc/kerbloom/copyright)
for id in io.github.kerbloom.Kerbloom io.github.kerbloom.KerbloomMaker; do
  expected_programs+=(usr/share/applications/$id.desktop usr/share/metainfo/$id.metainfo.xml)
done
diff <(printf '%s\n' "${expected_programs[@]}" | sort) <(listing $programs) || fail "kerbloom's files (< missing, > unexpected)"
# The data package holds the rest of what a plain install puts under share/.
data_files=$(listing $data)
for file in usr/share/kerbloom/PEXO_HR.AIR usr/share/man/man6/kerbloom.6.gz usr/share/man/ja/man6/kerbloom.6.gz \
  usr/share/mime/packages/kerbloom.xml usr/share/icons/hicolor/256x256/apps/io.github.kerbloom.KerbloomMaker.png \
  usr/share/doc/kerbloom-data/copyright; do
  grep -qx "$file" <<<"$data_files" || fail "kerbloom-data lacks $file"
done
grep -q '^usr/games\|^usr/bin' <<<"$data_files" && fail "kerbloom-data holds programs"

step "stripped and hardened programs"
dpkg-deb -x "$work/first/$programs" "$work/root"
for program in kerbloom kerbloom-maker; do
  kind=$(file -b "$work/root/usr/games/$program")
  [[ $kind == *", stripped" ]] || fail "$program: $kind"
  # Control-flow protection is an x86 extra beyond the hardening lintian asks for.
  hardening=$(hardening-check --nocfprotection "$work/root/usr/games/$program") || fail "hardening-check $program: $hardening"
done
for program in game/kerbloom maker/kerbloom-maker; do
  kind=$(file -b "$build/$program.debug")
  [[ $kind == *"with debug_info"* ]] || fail "$program.debug: $kind"
done

step "lintian --pedantic --display-info"
# No error, no warning but the archive's own remark on a first upload, no
# hardening tag of any level; the other remarks are shown.
tags=$(lintian --pedantic --display-info --tag-display-limit 0 "$work/first/$programs" "$work/first/$data" 2>&1 |
  grep -v 'running with root privileges' || true)
[ -z "$tags" ] || echo "$tags"
grep -E '^[EW]: |hardening' <<<"$tags" | grep -v ' initial-upload-closes-no-bugs ' && fail "lintian"

step "a second cpack gives the same bytes"
pack "$work/second"
for package in $programs $data; do
  cmp -s "$work/first/$package" "$work/second/$package" || fail "$package differs between two runs"
done

[ "$failures" -eq 0 ] && echo "Debian packages OK"
[ "$failures" -eq 0 ]
