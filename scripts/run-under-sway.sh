#!/bin/bash

# SPDX-FileCopyrightText: 2026 The Kerbloom developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# run-under-sway.sh WIDTHxHEIGHT COMMAND [ARG...]
# Runs a command in a sway session of its own, drawn into a window on a
# virtual X server (run-under-x.sh): a compositor that offers xdg-activation,
# which weston 10 does not. The command gets WAYLAND_DISPLAY (a full path) and
# SWAYSOCK for swaymsg. sway refuses to run as root: run as root, it runs as
# an unprivileged uid of its own.
set -eu
geometry=$1
shift
if [ -z "${KERBLOOM_INPUT_DISPLAY:-}" ]; then
  exec "$(dirname "$0")/run-under-x.sh" --no-window-manager "$geometry" \
    sh -c 'KERBLOOM_INPUT_DISPLAY=$DISPLAY exec "$0" "$@"' "$0" "$geometry" "$@"
fi

sway_uid=61003
runtime=$(mktemp -d)
config=$runtime/config
sway=
stop() {
  [ -z "$sway" ] || { kill "$sway" 2>/dev/null && wait "$sway" 2>/dev/null; } || true
  rm -rf "$runtime"
}
trap stop EXIT

# An activated window takes the focus, as on the usual desktops; sway's own
# default only marks it urgent.
printf '%s\n' 'output * bg #203040 solid_color' 'focus_on_window_activation focus' >"$config"
as_user=()
if [ "$(id -u)" -eq 0 ]; then
  chown "$sway_uid:$sway_uid" "$runtime" "$config"
  as_user=(setpriv --reuid="$sway_uid" --regid="$sway_uid" --clear-groups)
fi
"${as_user[@]}" env HOME="$runtime" XDG_RUNTIME_DIR="$runtime" WLR_BACKENDS=x11 WLR_RENDERER=pixman \
  sway -c "$config" >"$runtime/sway.log" 2>&1 &
sway=$!
socket=
ipc=
for _ in $(seq 100); do
  socket=$(find "$runtime" -maxdepth 1 -type s -name 'wayland-*' 2>/dev/null | head -n 1)
  ipc=$(find "$runtime" -maxdepth 1 -type s -name 'sway-ipc.*' 2>/dev/null | head -n 1)
  [ -n "$socket" ] && [ -n "$ipc" ] && break
  kill -0 "$sway" 2>/dev/null || break
  sleep 0.1
done
[ -n "$socket" ] && [ -n "$ipc" ] || { echo "sway did not start: $(cat "$runtime/sway.log")" >&2; exit 1; }

export WAYLAND_DISPLAY=$socket SWAYSOCK=$ipc
unset DISPLAY
status=0
"$@" || status=$?
exit "$status"
