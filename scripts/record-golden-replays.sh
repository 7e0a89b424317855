#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Kerbloom developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Records the golden replays again, on purpose: run it after a change to the
# rules of play has made them fail, and commit the new files with that change.
# The scripted player clears stages 1 to 3 of the standard data, plays stage
# 1 grazing the walkers (a hit's reach changed by a pixel or two shows there)
# and loses stage 1; every replay is then checked by the game itself.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
golden=tests/replay/golden

cmake --build "$build" --target kerbloom kerbloom-record-golden standard_archive
echo "Recording the golden replays in $golden again: whatever they held before is replaced."
rm -f "$golden"/*.kbreplay
"$build/tests/replay/kerbloom-record-golden" "$build/game/PEXO_HR.AIR" "$golden"
for replay in "$golden"/*.kbreplay; do
  "$build/game/kerbloom" --replay "$replay" --verify
done
echo "Re-recorded. Review 'git diff --stat $golden' and commit the replays with the change to play that needed them."
