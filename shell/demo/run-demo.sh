#!/bin/sh
# Runs the shell demo on a virtual display with a small window manager (full
# screen needs one) and leaves its screenshots in the folder given.
#   run-demo.sh <kerbloom-shell-demo> <folder>
set -eu
demo="$1"
folder="${2:-.}"
exec xvfb-run -a -s "-screen 0 1024x768x24" sh -c '
  evilwm -fn fixed >/dev/null 2>&1 &
  wm=$!
  sleep 0.5
  status=0
  "$0" "$1" || status=$?
  kill "$wm" 2>/dev/null || true
  exit "$status"' "$demo" "$folder"
