#!/usr/bin/env bash
# Checks the formatting, builds everything and runs every test: the release build's tests, then the
# same tests under AddressSanitizer and UndefinedBehaviorSanitizer (clang) with
# each fuzz target's seed corpus and a bounded fuzzing run.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh

jobs=$(nproc)
export CTEST_OUTPUT_ON_FAILURE=1

# One house style: a source the formatter would change fails the run at once.
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror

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
