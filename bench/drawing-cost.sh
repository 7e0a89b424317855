#!/bin/bash

# SPDX-FileCopyrightText: 2026 The Kerbloom developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# drawing-cost.sh [BUILD_DIR]
# The game's processor time on a real X server (Xvfb with a window manager,
# no GPU: SDL draws through Mesa's software OpenGL) against a bare SDL window
# measured in the same run (bench/BareWindow.cpp), as user + system time over
# wall time: the title, a start message waiting for Space, play of stage 1
# with keys sent at a steady rate, and a paused game; in a 640 x 480 window
# and full screen on 1920 x 1080. Prints the shares and their ratios to the
# bare window with the goals; exits 1 when a goal is missed.
set -eu
build=$(realpath "${1:-build}")
here=$(dirname "$(realpath "$0")")
if [ -z "${KERBLOOM_DRAWING_COST_INNER:-}" ]; then
  KERBLOOM_DRAWING_COST_INNER=1 exec "$here/../scripts/run-under-x.sh" 1920x1080 "$0" "$build"
fi

seconds=${KERBLOOM_MEASURE_SECONDS:-6}
ticks=$(getconf CLK_TCK)
player=$(mktemp -d)
trap 'rm -rf "$player"' EXIT
export XDG_CONFIG_HOME=$player/config XDG_STATE_HOME=$player/state XDG_DATA_HOME=$player/data
export XDG_RUNTIME_DIR=$player

# User + system time of the process over the next $seconds, in per cent of
# one core.
cpu_share() {
  local before after
  before=$(awk '{print $14 + $15}' "/proc/$1/stat")
  sleep "$seconds"
  after=$(awk '{print $14 + $15}' "/proc/$1/stat")
  awk -v d=$((after - before)) -v t="$ticks" -v s="$seconds" 'BEGIN { printf "%.1f", d * 100 / t / s }'
}

window_of() {
  local id=
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1) && [ -n "$id" ] && break
    sleep 0.1
  done
  # The window manager's focus follows the pointer into a window.
  xdotool mousemove --sync 0 0 mousemove --window "$id" --sync 320 240 windowfocus --sync "$id"
  echo "$id"
}

keys() { xdotool key --delay 120 "$@"; }

declare -A share
measure_bare() { # mode
  local pid
  "$build/bench/bare_sdl_window" $([ "$1" = full ] && echo --fullscreen) &
  pid=$!
  window_of "bare SDL window" >/dev/null
  sleep 1
  share[bare-$1]=$(cpu_share $pid)
  kill $pid
  wait $pid 2>/dev/null || true
}

measure_game() { # mode
  local pid id
  rm -rf "$XDG_CONFIG_HOME" "$XDG_STATE_HOME"
  mkdir -p "$XDG_CONFIG_HOME/kerbloom"
  printf '[screen]\nfull_screen=%s\n' "$([ "$1" = full ] && echo true || echo false)" \
    >"$XDG_CONFIG_HOME/kerbloom/settings.ini"
  env ${KERBLOOM_GAME_ENV:-} "$build/game/kerbloom" --nosound &
  pid=$!
  id=$(window_of Kerbloom)
  sleep 5 # the title's opening
  share[title-$1]=$(cpu_share $pid)
  keys space
  sleep 8 # the title fades, the doors close, the message is written
  share[message-$1]=$(cpu_share $pid)
  # Through the message pages and the ready sign into play.
  for _ in 1 2 3 4 5 6; do keys space; sleep 0.5; done
  sleep 2
  # A player typing steadily, stopped before the pause.
  xdotool key --delay 120 --repeat 1000 q w e r t y u i o p a s d f g h j k l z x c v b n m 1 2 3 4 5 6 7 8 9 0 &
  local typist=$!
  sleep 1
  share[play-$1]=$(cpu_share $pid)
  kill $typist 2>/dev/null || true
  wait $typist 2>/dev/null || true
  keys Escape
  sleep 1
  share[paused-$1]=$(cpu_share $pid)
  kill $pid
  wait $pid 2>/dev/null || true
}

for mode in window full; do
  measure_bare $mode
  measure_game $mode
done

missed=0
# name, measured, floor, goal as a ratio (or "<N" for an absolute share)
report() {
  local ratio ok
  ratio=$(awk -v a="$2" -v b="$3" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }')
  case $4 in
  \<*) ok=$(awk -v a="$2" -v g="${4#<}" 'BEGIN { print (a < g) ? "yes" : "no" }') ;;
  *) ok=$(awk -v r="$ratio" -v g="$4" 'BEGIN { print (r <= g) ? "yes" : "no" }') ;;
  esac
  [ "$ok" = yes ] || missed=1
  printf '%-18s %6s%% of a core   bare window %5s%%   ratio %5s   goal %-4s %s\n' "$1" "$2" "$3" "$ratio" "$4" "$ok"
}
for mode in window full; do
  floor=${share[bare-$mode]}
  play_goal=$([ $mode = window ] && echo 1.5 || echo 1.2)
  report "title ($mode)" "${share[title-$mode]}" "$floor" 1.0
  report "message ($mode)" "${share[message-$mode]}" "$floor" 0.2
  report "play ($mode)" "${share[play-$mode]}" "$floor" "$play_goal"
  report "paused ($mode)" "${share[paused-$mode]}" "$floor" "<1"
done
exit $missed
