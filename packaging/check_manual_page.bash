#!/usr/bin/env bash
# Checks one manual page as man(1) shows it: groff warns of nothing, whatis can read its NAME line,
# it has the given sections, and it names every level of the menu with its number of random
# clicks.
# Usage: check_manual_page.bash PAGE CAPTIONS CLICKS SECTION...
#   CAPTIONS: the levels' captions, separated by spaces; CLICKS: their numbers of clicks, likewise.
set -euo pipefail
page=$1
read -ra captions <<<"$2"
read -ra clicks <<<"$3"
shift 3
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

# Each level must be named with its number of clicks after it.
flat=$(tr -s ' \n' '  ' <<<"$rendered")
if ((${#captions[@]} == 0 || ${#captions[@]} != ${#clicks[@]})); then
    fail "${#captions[@]} level captions, but ${#clicks[@]} numbers of clicks"
else
    for i in "${!captions[@]}"; do
        caption=${captions[i]} count=${clicks[i]}
        grep -qP -- "(^| )$caption [^.;]*\\b$count\\b" <<<"$flat" ||
            fail "level $caption is not named with its $count random clicks"
    done
fi

if ((${#failures[@]})); then
    echo "FAILED: $page:" >&2
    printf '  %s\n' "${failures[@]}" >&2
    exit 1
fi
echo "$page: no warnings, $# sections, ${#captions[@]} levels"
