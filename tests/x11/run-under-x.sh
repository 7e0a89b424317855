#!/bin/sh
# Runs a test program on a virtual X server of its own (a free display
# number) with a window manager, as on a player's desktop. The window
# manager's font is the server's built-in one; it also keeps the server from
# resetting (and forgetting its keymap) between the test's own connections.
set -eu
exec xvfb-run -a -s "-screen 0 1024x768x24" sh -c '
  evilwm -fn fixed >/dev/null 2>&1 &
  wm=$!
  status=0
  "$@" || status=$?
  kill "$wm" 2>/dev/null || true
  exit "$status"
' run-under-x "$@"
