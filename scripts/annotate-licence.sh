#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Kerbloom developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Puts the project's copyright and licence at the top of every file that
# `reuse lint` finds without them. Files that cannot carry a comment are
# covered by .reuse/dep5 instead, so lint does not list them. Run it after
# adding files; `reuse lint` in scripts/test.sh fails until it has been run.
set -euo pipefail
cd "$(dirname "$0")/.."

holder="The Kerbloom developers"
licence=GPL-3.0-or-later
year=$(date -u +%Y)

# The files lint lists under its headings of missing information.
unlicensed() {
  reuse lint | awk '/^# SUMMARY/ { done = 1 } !done && /^The following files have no/ { listing = 1; next }
                    /^$/ { listing = 0 } listing && sub(/^\* /, "")' | sort -u
}

# One call per comment style, since reuse starts slowly; an existing first
# comment stays as it is.
annotate() {
  local style=$1
  shift
  [ $# -eq 0 ] || reuse annotate --copyright "$holder" --license "$licence" --year "$year" \
    --style "$style" --no-replace "$@" >/dev/null
}

# REUSE-IgnoreStart
# Headers reuse cannot write: below the first line, where XML's declaration
# must stay, and in roff's comments.
header_lines() {
  local open=$1 close=$2 licence_of_file=$3
  printf '%s\n' "${open}SPDX-FileCopyrightText: $year $holder${close}" \
    "${open}SPDX-License-Identifier: $licence_of_file${close}"
}
insert_after_first_line() {
  local file=$1 text
  text=$({ head -n 1 "$file"; header_lines "$2" "$3" "$4"; tail -n +2 "$file"; })
  printf '%s\n' "$text" >"$file"
}
insert_first() {
  local file=$1 text
  text=$({ header_lines "$2" "" "$licence"; cat "$file"; })
  printf '%s\n' "$text" >"$file"
}
# REUSE-IgnoreEnd

# Read whole before it runs: the script may annotate itself.
{
c=() html=() python=() left=()
while IFS= read -r file; do
  case $file in
    *.cpp | *.h | *.c) c+=("$file") ;;
    *.md) html+=("$file") ;;
    # AppStream asks for a permissive licence of the metadata itself.
    *.metainfo.xml.in) insert_after_first_line "$file" "<!-- " " -->" CC0-1.0 ;;
    *.xml | *.xml.in) insert_after_first_line "$file" "<!-- " " -->" "$licence" ;;
    *.[1-9].in) insert_first "$file" '.\" ' ;;
    *.sh | *.cmake | *.cmake.in | CMakeLists.txt | *.txt | *.desktop | .gitignore | .clang-format | scripts/*)
      python+=("$file") ;;
    *) left+=("$file") ;;
  esac
done < <(unlicensed)
annotate c "${c[@]}"
annotate html "${html[@]}"
annotate python "${python[@]}"

if [ ${#left[@]} -gt 0 ]; then
  echo "No comment style known for these; add them to .reuse/dep5 or to this script:" >&2
  printf '  %s\n' "${left[@]}" >&2
  exit 1
fi
reuse lint >/dev/null && echo "reuse lint: compliant"
exit
}
