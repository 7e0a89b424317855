#!/bin/bash

# SPDX-FileCopyrightText: 2026 The Kerbloom developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# run-under-weston.sh [--scale N] WIDTHxHEIGHT COMMAND [ARG...]
# Runs a command in a Wayland session of its own: weston drawing into a
# window on a virtual X server (run-under-x.sh), with Xwayland for X11
# programs. The command gets WAYLAND_DISPLAY and XDG_RUNTIME_DIR for the
# session, DISPLAY for its Xwayland, and KERBLOOM_INPUT_DISPLAY for the
# virtual X server, where xdotool's keys and clicks become the session's
# seat input. Weston's --debug lets weston-screenshooter take the screen.
# The output is WIDTHxHEIGHT pixels; at --scale 2 clients see half as
# many units.
set -eu
scale=1
if [ "$1" = --scale ]; then
  scale=$2
  shift 2
fi
geometry=$1
shift
if [ -z "${KERBLOOM_INPUT_DISPLAY:-}" ]; then
  exec "$(dirname "$0")/run-under-x.sh" --no-window-manager "$geometry" \
    sh -c 'KERBLOOM_INPUT_DISPLAY=$DISPLAY exec "$0" "$@"' "$0" --scale "$scale" "$geometry" "$@"
fi

runtime=$(mktemp -d)
weston=
stop() {
  [ -z "$weston" ] || { kill "$weston" 2>/dev/null && wait "$weston" 2>/dev/null; } || true
  rm -rf "$runtime"
}
trap stop EXIT

export XDG_RUNTIME_DIR=$runtime
socket=kerbloom-session
width=${geometry%x*}
height=${geometry#*x}
weston --backend=x11-backend.so --use-pixman --debug --xwayland --socket="$socket" \
  --width=$((width / scale)) --height=$((height / scale)) --scale="$scale" \
  --log="$runtime/weston.log" >/dev/null 2>&1 &
weston=$!
xwayland=
for _ in $(seq 100); do
  xwayland=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$runtime/weston.log" 2>/dev/null || true)
  [ -S "$runtime/$socket" ] && [ -n "$xwayland" ] && break
  kill -0 "$weston" 2>/dev/null || break
  sleep 0.1
done
[ -S "$runtime/$socket" ] && [ -n "$xwayland" ] ||
  { echo "weston did not start: $(cat "$runtime/weston.log" 2>/dev/null || true)" >&2; exit 1; }

# Input reaches the session through weston's window, under the pointer.
xdotool mousemove $((width / 2)) $((height / 2))
export WAYLAND_DISPLAY=$socket DISPLAY=$xwayland
status=0
"$@" || status=$?
exit "$status"
