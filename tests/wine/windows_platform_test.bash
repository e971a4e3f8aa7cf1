#!/usr/bin/env bash
# Runs a test program of the Windows build on Windows' own platform (Qt's windows plugin) under
# Wine, on an X server of its own, with Wine's DPI set for the scale and the player's language
# Russian.
# Usage: windows_platform_test.bash SCALE PROGRAM [ARGUMENT...], SCALE 1 or 2 (96 or 192 DPI)
# Needs: RUN_UNDER_WINE, the build's way of running its programs under Wine; what
# wine_session.bash needs.
set -euo pipefail
# shellcheck source=wine_session.bash
source "$(dirname "${BASH_SOURCE[0]}")/wine_session.bash"

(($# >= 2)) || fail "usage: $0 1|2 PROGRAM [ARGUMENT...]"
readonly scale=$1
shift

start_wine
set_wine_dpi $((96 * scale))
# Qt on Windows takes the player's language from LANG before it asks Windows. KVADRELKA_SCALE
# tells the program the scale it should find.
KVADRELKA_WINE_PREFIX=$WINEPREFIX QT_QPA_PLATFORM=windows LANG=ru_RU.UTF-8 KVADRELKA_SCALE=$scale \
    "$RUN_UNDER_WINE" "$@"
