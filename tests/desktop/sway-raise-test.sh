#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Kerbloom developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A second start raises the running game on a compositor that offers
# xdg-activation (sway, through scripts/run-under-sway.sh): another window
# has the focus, the second start comes with a launcher's token, and once its
# message box is closed the game's window has the focus.
#   sway-raise-test.sh KERBLOOM ACTIVATION_TOKEN_PROGRAM
set -euo pipefail
game=$1 token_program=$2
home=$(mktemp -d "${TMPDIR:-/tmp}/kerbloom-sway-test.XXXXXX")
pids=()
finish() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$home"
}
trap finish EXIT
mkdir -m 700 "$home/runtime"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

player=(env XDG_RUNTIME_DIR="$home/runtime" XDG_CONFIG_HOME="$home/config" XDG_STATE_HOME="$home/state"
  XDG_DATA_HOME="$home/data" SDL_AUDIODRIVER=dummy "$game" --nosound)

# The title of the focused window, as sway's tree has it.
focused() { swaymsg -t get_tree | jq -r '.. | objects | select(.focused? == true) | .name'; }
# Waits up to 20 s for the focused window to have this title.
focus_becomes() {
  for _ in $(seq 200); do
    [ "$(focused)" = "$1" ] && return 0
    sleep 0.1
  done
  return 1
}

"${player[@]}" --verbose 2>"$home/first.err" &
pids+=($!)
focus_becomes Kerbloom || fail "the game's window never had the focus"
weston-flower >/dev/null 2>&1 &
pids+=($!)
focus_becomes Flower || fail "the other window never took the focus: $(focused)"

token=$("$token_program")
XDG_ACTIVATION_TOKEN=$token "${player[@]}" 2>"$home/second.err" &
second=$!
focus_becomes "エラー [Kerbloom]" || fail "the second start's box never showed: $(focused)"
swaymsg '[title="^エラー \[Kerbloom\]$"] kill' >/dev/null
wait "$second" || fail "the second start ended with $?"
focus_becomes Kerbloom || fail "the running game was not raised: $(focused) has the focus"
grep -q "Activation asked of the compositor with the token" "$home/first.err" ||
  fail "no activation was asked: $(cat "$home/first.err")"

[ "$failures" -eq 0 ] && echo "the running game was raised with the second start's token"
exit "$failures"
