#!/usr/bin/env bash
# The Debian packages as `cpack -G DEB` makes them from this build: two
# packages and the debug symbols, their fields and files, programs in
# /usr/games stripped and hardened, lintian --pedantic, and a second run that
# gives the same bytes.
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
symbols=kerbloom-dbgsym_${version}_$arch.ddeb
packages=$(cd "$work/first" && ls -- *.deb *.ddeb | sort)
[ "$packages" = "$(printf '%s\n' "$programs" "$data" "$symbols" | sort)" ] || fail "cpack made: $packages"

step "fields"
field() { dpkg-deb -f "$work/first/$1" "$2"; }
[ "$(field $programs Architecture)" = "$arch" ] || fail "kerbloom is for $(field $programs Architecture)"
[ "$(field $data Architecture)" = all ] || fail "kerbloom-data is for $(field $data Architecture)"
[[ "$(field $programs Depends)" == *"kerbloom-data (= $version)"* ]] || fail "kerbloom depends: $(field $programs Depends)"
[[ "$(field $data Recommends)" == *"kerbloom (= $version)"* ]] || fail "kerbloom-data recommends: $(field $data Recommends)"
for package in $programs $data; do
  [ "$(field $package Section)" = games ] || fail "$package: section $(field $package Section)"
  members=$(ar t "$work/first/$package" | tr '\n' ' ')
  [ "$members" = "debian-binary control.tar.xz data.tar.xz " ] || fail "$package holds $members"
done

step "files"
listing() { dpkg-deb -c "$work/first/$1" | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\./||' | sort; }
expected_programs=(usr/games/kerbloom usr/games/kerbloom-maker
  usr/share/doc/kerbloom/changelog.Debian.gz usr/share/doc/kerbloom/copyright)
diff <(printf '%s\n' "${expected_programs[@]}" | sort) <(listing $programs) || fail "kerbloom's files (< missing, > unexpected)"
# The data package holds what a plain install puts under share/.
data_files=$(listing $data)
for file in usr/share/kerbloom/PEXO_HR.AIR usr/share/man/man6/kerbloom.6.gz usr/share/man/ja/man6/kerbloom.6.gz \
  usr/share/applications/io.github.kerbloom.Kerbloom.desktop usr/share/metainfo/io.github.kerbloom.Kerbloom.metainfo.xml \
  usr/share/icons/hicolor/256x256/apps/io.github.kerbloom.KerbloomMaker.png usr/share/doc/kerbloom-data/copyright; do
  grep -qx "$file" <<<"$data_files" || fail "kerbloom-data lacks $file"
done
grep -q '^usr/games\|^usr/bin' <<<"$data_files" && fail "kerbloom-data holds programs"

step "stripped and hardened programs"
dpkg-deb -x "$work/first/$programs" "$work/root"
for program in kerbloom kerbloom-maker; do
  kind=$(file -b "$work/root/usr/games/$program")
  [[ $kind == *", stripped" ]] || fail "$program: $kind"
  hardening=$(hardening-check "$work/root/usr/games/$program") || fail "hardening-check $program: $hardening"
done
[ -n "$(dpkg-deb -c "$work/first/$symbols" | grep '/usr/lib/debug/.build-id/.*\.debug$')" ] ||
  fail "kerbloom-dbgsym holds no debug symbols"

step "lintian --pedantic"
# Only the archive's own remark on a first upload is allowed.
tags=$(lintian --pedantic --tag-display-limit 0 "$work/first/$programs" "$work/first/$data" 2>&1 |
  grep -v 'initial-upload-closes-no-bugs' || true)
[ -z "$tags" ] || fail "lintian: $tags"

step "a second cpack gives the same bytes"
pack "$work/second"
for package in $programs $data $symbols; do
  cmp -s "$work/first/$package" "$work/second/$package" || fail "$package differs between two runs"
done

[ "$failures" -eq 0 ] && echo "Debian packages OK"
[ "$failures" -eq 0 ]
