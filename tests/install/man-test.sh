#!/usr/bin/env bash
# The manual pages render without a warning at 80 columns, and each says what
# its program's --help says: every line of the help text is in the rendered
# page (white space aside), and every option the page names is in the help.
#   man-test.sh PAGE_FOLDER GAME MAKER
set -euo pipefail
pages=$1 game=$2 maker=$3
export LC_ALL=C.UTF-8 MANWIDTH=80
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Rendered text in one line without white space; groff's hyphen and minus
# signs read as the help's ASCII hyphen.
flatten() { sed 's/‐/-/g; s/−/-/g' | tr -d ' \t\n'; }

check_page() {
  local name=$1 program=$2
  local page=$pages/$name.6.gz text warnings rendered help
  text=$(man -l "$page" 2>/dev/null | sed 's/‐/-/g; s/−/-/g')
  warnings=$(man --warnings -l "$page" 2>&1 >/dev/null) || fail "$name: man failed"
  [ -z "$warnings" ] || fail "$name: man warns: $warnings"
  rendered=$(flatten <<<"$text")
  help=$("$program" --help) || fail "$name: --help failed"
  while IFS= read -r line; do
    # The "使い方:" label and the colons that end headings belong to the
    # help's layout; the page has its own headings.
    local said
    said=$(printf '%s' "$line" | flatten)
    said=${said#使い方:}
    said=${said%:}
    [ -z "$said" ] && continue
    [[ $rendered == *"$said"* ]] || fail "$name: the page lacks the help's line: $line"
  done <<<"$help"
  for option in $(grep -o -- '--[a-z][a-z-]*' <<<"$text" | sort -u); do
    grep -q -- "$option" <<<"$help" || fail "$name: the page names $option, the help does not"
  done
  echo "$name(6): $(wc -l <<<"$help") help lines checked against the page"
}

check_page kerbloom "$game"
check_page kerbloom-maker "$maker"
[ "$failures" -eq 0 ]
