#!/bin/bash

# SPDX-FileCopyrightText: 2026 The Kerbloom developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# run-under-x.sh [--no-window-manager] WIDTHxHEIGHT COMMAND [ARG...]
# Runs a command on a virtual X server of its own with a window manager, as
# on a player's desktop (or on a bare server when asked). Xvfb picks a free
# display itself and says which once it listens (-displayfd), so runs side by
# side never race for a number, and it keeps its keymap between the
# command's connections (-noreset). The tests' in-process X servers
# (tests/desktop/XServer) start here as well.
set -eu
window_manager=yes
if [ "$1" = --no-window-manager ]; then
  window_manager=
  shift
fi
geometry=$1
shift
dir=$(mktemp -d)
xvfb=
wm=
stop() {
  [ -z "$wm" ] || kill "$wm" 2>/dev/null || true
  [ -z "$xvfb" ] || { kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null; } || true
  rm -rf "$dir"
}
trap stop EXIT

Xvfb -displayfd 3 -screen 0 "${geometry}x24" -nolisten tcp -noreset 3>"$dir/display" 2>"$dir/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do
  [ -s "$dir/display" ] && break
  kill -0 "$xvfb" 2>/dev/null || break
  sleep 0.1
done
[ -s "$dir/display" ] || { echo "Xvfb did not start: $(cat "$dir/xvfb.log")" >&2; exit 1; }
DISPLAY=:$(head -n 1 "$dir/display")
export DISPLAY

# A client may be turned away while the server is still setting up.
for _ in $(seq 100); do
  xprop -root >/dev/null 2>&1 && break
  sleep 0.1
done
xprop -root >/dev/null 2>&1 || { echo "Xvfb does not answer on $DISPLAY: $(cat "$dir/xvfb.log")" >&2; exit 1; }

if [ -n "$window_manager" ]; then
  # The window manager's font is the server's built-in one.
  evilwm -fn fixed >"$dir/evilwm.log" 2>&1 &
  wm=$!
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q '#' && break
    sleep 0.1
  done
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q '#' ||
    { echo "evilwm did not start on $DISPLAY: $(cat "$dir/evilwm.log")" >&2; exit 1; }
fi

# evilwm's focus follows the pointer: parked in the bottom-right corner, away
# from the windows, it leaves the focus to the programs and their tests.
xdotool mousemove "${geometry%x*}" "${geometry#*x}"

status=0
"$@" || status=$?
exit "$status"
