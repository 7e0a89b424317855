#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Kerbloom developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The installed tree: `cmake --install` with --prefix /usr into a temporary
# DESTDIR, the exact list of files, the desktop's validators on the data
# files, the MIME type on real packages, and the installed programs started
# from there: the game headless and under a virtual X server, the maker's
# help.
#   install-test.sh BUILD_FOLDER ICON_SIZE...
set -euo pipefail
build=$1
shift
sizes=("$@")
game_id=io.github.kerbloom.Kerbloom
maker_id=io.github.kerbloom.KerbloomMaker
under_x=$(dirname "$0")/../../scripts/run-under-x.sh

work=$(mktemp -d "${TMPDIR:-/tmp}/kerbloom-install-test.XXXXXX")
game_pid=
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
root=$work/root
usr=$root/usr
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
step() { echo "== $*"; }

# Private folders for everything the programs and tools touch.
mkdir -p "$work"/{run,config,data,state,cache}
chmod 700 "$work/run"
export XDG_RUNTIME_DIR=$work/run XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
export XDG_STATE_HOME=$work/state XDG_CACHE_HOME=$work/cache HOME=$work
export XDG_DATA_DIRS=$usr/share LC_ALL=C.UTF-8
# The desktop entries' Exec lines name the installed programs.
export PATH=$usr/bin:$PATH

step "cmake --install --prefix /usr --strip with DESTDIR"
DESTDIR=$root cmake --install "$build" --prefix /usr --strip >/dev/null

step "the installed tree"
expected=(
  bin/kerbloom bin/kerbloom-maker share/kerbloom/PEXO_HR.AIR
  share/applications/$game_id.desktop share/applications/$maker_id.desktop
  share/metainfo/$game_id.metainfo.xml share/metainfo/$maker_id.metainfo.xml
  share/mime/packages/kerbloom.xml
  share/man/man6/kerbloom.6.gz share/man/man6/kerbloom-maker.6.gz
  share/man/ja/man6/kerbloom.6.gz share/man/ja/man6/kerbloom-maker.6.gz
)
for size in "${sizes[@]}"; do
  expected+=(share/icons/hicolor/${size}x$size/apps/$game_id.png share/icons/hicolor/${size}x$size/apps/$maker_id.png)
done
diff <(printf '%s\n' "${expected[@]}" | sort) <(cd "$usr" && find . -type f | sed 's|^\./||' | sort) ||
  fail "the installed files differ from the list (< missing, > unexpected)"
[ "$(find "$root" -mindepth 1 -maxdepth 1)" = "$usr" ] || fail "something was installed outside /usr"
for program in kerbloom kerbloom-maker; do
  [ -x "$usr/bin/$program" ] || fail "$program is not executable"
  kind=$(file -b "$usr/bin/$program")
  [[ $kind == *", stripped" ]] || fail "$program: $kind"
done
for size in "${sizes[@]}"; do
  for id in $game_id $maker_id; do
    icon=$usr/share/icons/hicolor/${size}x$size/apps/$id.png
    # Whole outputs are matched, never piped into grep -q: with pipefail a
    # writer cut off by grep's early exit would fail the check at random.
    kind=$(file -b "$icon")
    [[ $kind == "PNG image data, $size x $size, 8-bit/color RGBA"* ]] || fail "$icon: $kind"
  done
done

step "desktop-file-validate"
for id in $game_id $maker_id; do
  out=$(desktop-file-validate "$usr/share/applications/$id.desktop" 2>&1) || fail "$id.desktop is invalid"
  # The maker is meant to be found under both Game and Graphics, which the
  # validator only hints at.
  out=$(grep -v ': hint: value "Game;Graphics;" for key "Categories" .* more than one main category' <<<"$out" || true)
  [ -z "$out" ] || fail "desktop-file-validate $id.desktop: $out"
done

[[ $(grep '^Categories=' "$usr/share/applications/$maker_id.desktop") == Categories=Game\;* ]] ||
  fail "the maker is not among the games"

step "--version"
for program in kerbloom kerbloom-maker; do
  said=$("$usr/bin/$program" --version) || fail "$program --version failed"
  [[ $(head -n 1 <<<"$said") =~ ^$program\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "$program --version says '$said'"
  [[ $said == *"License GPL-3.0-or-later"* ]] || fail "$program --version names no licence: $said"
done
version=$("$usr/bin/kerbloom" --version)
version=${version%%$'\n'*}

step "appstreamcli validate --pedantic --no-net"
for id in $game_id $maker_id; do
  metainfo=$usr/share/metainfo/$id.metainfo.xml
  out=$(appstreamcli validate --pedantic --no-net "$metainfo" 2>&1) || fail "$id: appstreamcli: $out"
  # The pedantic remark on the ids' capitals stays: the ids name the desktop
  # entries, icons and windows too.
  grep -E '^[EWI]:|^P:' <<<"$out" | grep -v 'cid-contains-uppercase-letter' && fail "$id: remarks from appstreamcli"
  grep -q "<project_license>GPL-3.0-or-later</project_license>" "$metainfo" || fail "$id: project_license"
  grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "$id: launchable"
  grep -q "<release version=\"${version#kerbloom }\"" "$metainfo" || fail "$id: no release of $version"
  # The screenshots are named after the ones the build's own tests take
  # (checked once those tests have run in this build).
  shots=$build/tests/$([ $id = $game_id ] && echo game || echo maker_gui)/screenshots
  for shot in $(grep -o '<image>[^<]*</image>' "$metainfo" | sed 's|</image>||; s|.*/||'); do
    if [ ! -d "$shots" ]; then
      echo "  ($shots not taken yet: $shot not checked)"
    elif [ ! -f "$shots/$shot" ]; then
      fail "$id: the build takes no screenshot $shot"
    fi
  done
done

step "the MIME type of add-on packages"
mime=$usr/share/mime/packages/kerbloom.xml
xmllint --noout "$mime" || fail "xmllint $mime"
update-mime-database "$usr/share/mime"
update-desktop-database "$usr/share/applications"
packages=$work/packages
mkdir -p "$packages"
(
  cd "$packages"
  convert -size 640x480 gradient:navy-pink -depth 8 PNG24:title.png
  printf 'はじめ\n' >start.txt
  printf 'title = title.png\npassword = none\n[stage]\npicture = title.png\n' >project.txt
  printf 'start = start.txt\nclear = start.txt\npicture-message = start.txt\n' >>project.txt
  "$usr/bin/kerbloom-maker" build project.txt -o Made.ZUDA >/dev/null 2>&1
  cp Made.ZUDA lower.zuda
  cp Made.ZUDA no-extension
  echo "not a package" >text.ZUDA
  cp "$usr/share/kerbloom/PEXO_HR.AIR" standard-archive
) || fail "could not make the packages"
content_type() { gio info -a standard::content-type "$1" | sed -n 's/^ *standard::content-type: //p'; }
for file in Made.ZUDA lower.zuda no-extension text.ZUDA; do
  type=$(content_type "$packages/$file")
  [ "$type" = application/x-kerbloom-package ] || fail "$file is $type"
done
type=$(content_type "$packages/standard-archive")
[ "$type" != application/x-kerbloom-package ] || fail "the standard archive counts as an add-on package"
handlers=$(gio mime application/x-kerbloom-package)
[[ $handlers == *"Default application"*"$maker_id.desktop"* ]] || fail "the maker does not open packages: $handlers"

step "the installed game, headless"
# Started from the installed tree it finds its archive in ../share/kerbloom/
# and keeps running; the same program without the archive stops with the
# message at once.
run_game() {
  SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$@" >"$work/game.out" 2>"$work/game.err" &
  game_pid=$!
}
stop_game() {
  local status=0
  kill -TERM "$game_pid" 2>/dev/null || true
  wait "$game_pid" || status=$?
  game_pid=
  return $status
}
run_game "$usr/bin/kerbloom"
sleep 3
kill -0 "$game_pid" 2>/dev/null || fail "the installed game stopped: $(cat "$work/game.err")"
stop_game || fail "the installed game did not end cleanly"
[ ! -s "$work/game.err" ] || fail "the installed game wrote: $(cat "$work/game.err")"
mkdir -p "$work/elsewhere"
cp "$usr/bin/kerbloom" "$work/elsewhere/"
run_game "$work/elsewhere/kerbloom"
for _ in $(seq 50); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
stop_game || true
grep -q "PEXO_HR.AIR\|ファイル" "$work/game.err" || fail "without its archive the game said: $(cat "$work/game.err")"

step "the installed game under a virtual X server"
# This machine has no sound card: the game would say so and stop.
SDL_AUDIODRIVER=dummy timeout 60 "$under_x" 800x600 bash -c '
  set -u
  "$1" & pid=$!
  timeout 20 xdotool search --sync --name "^Kerbloom$" >/dev/null
  # The title scene fades in: wait for a picture, not a black window.
  for _ in $(seq 50); do
    import -window root "$2" 2>/dev/null
    spread=$(convert "$2" -colorspace Gray -format "%[fx:standard_deviation]" info:)
    awk -v s="$spread" "BEGIN { exit !(s > 0.05) }" && break
    sleep 0.2
  done
  kill -TERM $pid
  wait $pid
' _ "$usr/bin/kerbloom" "$work/title.png" || fail "the game under X did not end cleanly"
spread=$(convert "$work/title.png" -colorspace Gray -format "%[fx:standard_deviation]" info:)
awk -v s="$spread" 'BEGIN { exit !(s > 0.05) }' || fail "the game under X showed no picture (spread $spread)"

step "the installed maker"
help=$("$usr/bin/kerbloom-maker" --help) || fail "kerbloom-maker --help failed"
grep -q "kerbloom-maker build PROJECT -o PACKAGE.ZUDA" <<<"$help" || fail "kerbloom-maker --help: $help"
"$usr/bin/kerbloom-maker" info "$packages/Made.ZUDA" >/dev/null || fail "kerbloom-maker info"

step "the installed maker opens a package as a file manager starts it, under X"
# The password dialog comes first; once the password is typed, the package's
# pictures are in the working folder; closing asks first and removes it.
mkdir -p "$work/tmp"
printf 'secret\n' >"$packages/password.txt"
(cd "$packages" && kerbloom-maker build project.txt -o Locked.ZUDA --password-file password.txt >/dev/null 2>&1)
TMPDIR=$work/tmp timeout 90 "$under_x" 1024x768 bash -c '
  set -u
  kerbloom-maker "$1" & pid=$!
  input=$(timeout 20 xdotool search --sync --name "^編集パスワード確認$" | sed -n 1p)
  xdotool windowactivate --sync "$input" 2>/dev/null || xdotool windowfocus --sync "$input"
  xdotool type --delay 50 secret
  xdotool key Return
  # Each reopen extracts into a folder of its own inside the working folder.
  loaded() { [ -n "$(find "$TMPDIR" -path "*/ZUD*/*" -name title.png)" ]; }
  for _ in $(seq 100); do loaded && break; sleep 0.1; done
  loaded || echo "no title picture in the working folder"
  main=$(timeout 20 xdotool search --sync --name "^Kerbloom 追加データ作成$" | sed -n 1p)
  xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main"
  xdotool key Escape
  sleep 1
  xdotool key Return
  wait $pid
' _ "$packages/Locked.ZUDA" >"$work/maker.out" 2>&1 || fail "the maker under X: $(cat "$work/maker.out")"
grep -q "no title picture" "$work/maker.out" && fail "the maker did not load the package"
[ -z "$(ls -A "$work/tmp")" ] || fail "the maker left its working folder: $(ls "$work/tmp")"

step "the uninstall target"
# It removes every file of the install and the game's folder; the caches the
# steps above wrote are no part of the install.
DESTDIR=$root cmake --build "$build" --target uninstall >/dev/null
while IFS= read -r file; do
  [ ! -e "$root$file" ] || fail "uninstall left $file"
done <"$build/install_manifest.txt"
[ ! -e "$usr/share/kerbloom" ] || fail "uninstall left share/kerbloom"

[ "$failures" -eq 0 ] && echo "installed tree OK"
[ "$failures" -eq 0 ]
