#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Kerbloom developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The manual pages, English (en/) and Japanese (ja/), render without a warning
# at 80 columns, and each says what its program's --help says. The Japanese
# page holds every line of the help text (white space aside); the English one
# every command line, option and project-file key of it. Every option a page
# names is in the help.
#   man-test.sh PAGE_FOLDER GAME MAKER
set -euo pipefail
pages=$1 game=$2 maker=$3
export LC_ALL=C.UTF-8 MANWIDTH=80
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Rendered text in one line without white space; groff's hyphen and minus
# signs read as the help's ASCII hyphen.
flatten() { sed 's/‐/-/g; s/−/-/g' | tr -d ' \t\n'; }

# Each line of the help, as the Japanese page must hold it.
help_lines() {
  while IFS= read -r line; do
    # The "使い方:" label and the colons that end headings belong to the
    # help's layout; the page has its own headings.
    local said
    said=$(printf '%s' "$line" | flatten)
    said=${said#使い方:}
    said=${said%:}
    [ -z "$said" ] || printf '%s\n' "$said"
  done
}

# What an English page must hold of the Japanese help: the command lines
# (program name and the ASCII words after it), the options and the project
# file's keys.
help_facts() {
  grep -oE -- 'kerbloom(-maker)?( [A-Za-z.@-][A-Za-z.-]*)*|--[a-z][a-z-]*|^ +([a-z-]+ =|\[stage\])' |
    sed 's/^ *//' | flatten_each
}
flatten_each() { while IFS= read -r fact; do printf '%s' "$fact" | flatten; echo; done; }

check_page() {
  local language=$1 name=$2 program=$3
  local page=$pages/$language/$name.6.gz text warnings rendered help facts
  text=$(man -l "$page" 2>/dev/null | sed 's/‐/-/g; s/−/-/g')
  warnings=$(man --warnings -l "$page" 2>&1 >/dev/null) || fail "$language/$name: man failed"
  [ -z "$warnings" ] || fail "$language/$name: man warns: $warnings"
  rendered=$(flatten <<<"$text")
  help=$("$program" --help) || fail "$name: --help failed"
  if [ "$language" = ja ]; then
    facts=$(help_lines <<<"$help")
  else
    facts=$(help_facts <<<"$help" | sort -u)
    # The default page reads in any locale.
    LC_ALL=C grep -q -P '[^\x00-\x7F]' <(zcat "$page") && fail "$language/$name: characters beyond ASCII"
  fi
  while IFS= read -r said; do
    [[ $rendered == *"$said"* ]] || fail "$language/$name: the page lacks the help's: $said"
  done <<<"$facts"
  for option in $(grep -o -- '--[a-z][a-z-]*' <<<"$text" | sort -u); do
    grep -q -- "$option" <<<"$help" || fail "$language/$name: the page names $option, the help does not"
  done
  echo "$language/$name(6): $(wc -l <<<"$facts") parts of the help checked against the page"
}

for language in en ja; do
  check_page $language kerbloom "$game"
  check_page $language kerbloom-maker "$maker"
done
[ "$failures" -eq 0 ]
