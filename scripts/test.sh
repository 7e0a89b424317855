#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Kerbloom developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Checks the formatting, builds everything and runs every test: the release build's tests, then the
# same tests under AddressSanitizer and UndefinedBehaviorSanitizer (clang) with
# each fuzz target's seed corpus and a bounded fuzzing run.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh

jobs=$(nproc)
export CTEST_OUTPUT_ON_FAILURE=1

# The project's files: git's list in a checkout, everything but the build
# folders in an unpacked release.
in_checkout() { [ "$(git rev-parse --show-toplevel 2>/dev/null)" = "$PWD" ]; }
project_files() {
  if in_checkout; then
    git ls-files -z
  else
    find . -path './build*' -prune -o -type f -printf '%P\0'
  fi
}

# One house style: a source the formatter would change fails the run at once.
project_files | grep -z '\.\(cpp\|h\)$' | xargs -0 clang-format --dry-run --Werror

# Every file says its copyright and licence; scripts/annotate-licence.sh adds
# what is missing. Outside a checkout reuse would read the build folders too,
# so it reads a copy of the project's files.
licensed() {
  if in_checkout; then
    reuse lint
  else
    local copy status=0
    copy=$(mktemp -d)
    project_files | xargs -0 cp --parents -t "$copy"
    reuse --root "$copy" lint || status=$?
    rm -rf "$copy"
    return $status
  fi
}
if ! lint=$(licensed 2>&1); then
  printf '%s\nscripts/annotate-licence.sh adds what is missing.\n' "$lint"
  exit 1
fi

# Runs a build folder's tests; the whole log is shown only when one fails,
# otherwise what ctest says after its summary and then the summary line itself,
# so that the count of tests run closes the output.
run_tests() {
  local log="$1/ctest.log"
  if ! ctest --test-dir "$1" -j "$jobs" --timeout 600 >"$log" 2>&1; then
    cat "$log"
    exit 1
  fi
  sed -n '/tests passed/,$p' "$log" | tail -n +2
  grep -m 1 'tests passed' "$log"
}

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKERBLOOM_WERROR=ON >/dev/null
cmake --build build -j "$jobs"
run_tests build

cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DKERBLOOM_SANITIZE=ON -DKERBLOOM_FUZZ=ON -DKERBLOOM_WERROR=ON >/dev/null
cmake --build build-sanitize -j "$jobs"
# Leaks of system libraries are no finding of ours; the list says which.
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan-suppressions.txt:print_suppressions=0"
run_tests build-sanitize
