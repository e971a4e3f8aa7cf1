#!/usr/bin/env bash
# Checks one manual page as man(1) shows it: groff warns of nothing, whatis can read its NAME line,
# it has the given sections, and it names every level of the menu with its number of random
# clicks.
# Usage: check_manual_page.bash PAGE LEVELS_HEADER SECTION...
set -euo pipefail
page=$1 levels_header=$2
shift 2
export LC_ALL=C.UTF-8 MANWIDTH=80 MANROFFSEQ=

failures=()
fail() { failures+=("$*"); }

# The way Debian's own package checks render a page: every groff and man warning on stderr.
warnings=$(man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null) || fail "man cannot render the page"
[[ -z $warnings ]] || fail "warnings while rendering:"$'\n'"$warnings"

lexgrog "$page" >/dev/null || fail "whatis cannot read the NAME line"

rendered=$(man -l "$page" 2>/dev/null)
for section in "$@"; do
    grep -qx -- "$section" <<<"$rendered" || fail "no section $section"
done

# Each level of engine/levels.h, as {u"CAPTION", COUNT}, must be named with its count after it.
flat=$(tr -s ' \n' '  ' <<<"$rendered")
levels=0
while read -r caption count; do
    levels=$((levels + 1))
    grep -qP -- "(^| )$caption [^.;]*\\b$count\\b" <<<"$flat" ||
        fail "level $caption is not named with its $count random clicks"
done < <(sed -n 's/^ *{u"\([^"]*\)", \([0-9]*\)},$/\1 \2/p' "$levels_header")
((levels == 5)) || fail "found $levels levels in $levels_header, expected 5"

if ((${#failures[@]})); then
    echo "FAILED: $page:" >&2
    printf '  %s\n' "${failures[@]}" >&2
    exit 1
fi
echo "$page: no warnings, $# sections, $levels levels"
