#!/usr/bin/env bash
# The Windows program under Wine, as a player starts and ends it, installed as the zip holds it:
# the .exe with the DLLs it loads beside it.
# Usage: program_test.bash CASE SCALE, SCALE 1 or 2 (Wine's DPI at 96 or 192)
# Needs: KVADRELKA_BUILD, the Windows build, whose install makes the program's folder; CMAKE; and
# what wine_session.bash needs.
set -euo pipefail
# shellcheck source=wine_session.bash
source "$(dirname "${BASH_SOURCE[0]}")/wine_session.bash"
# shellcheck source=../smoke/program_windows.bash
source "$(dirname "${BASH_SOURCE[0]}")/../smoke/program_windows.bash"

readonly menu_width=393 menu_height=486
# The centre of the menu's "ВЫХОД" in the menu's own pixels at 1 ×.
readonly exit_item=(196 368)
readonly end_seconds=5

(($# == 2)) || fail "usage: $0 CASE 1|2"
readonly scale=$2

"$CMAKE" --install "$KVADRELKA_BUILD" --prefix "$session_dir/program" >/dev/null ||
    fail "cannot install the program"
readonly program=$session_dir/program/kvadrelka.exe

# Starts the program and checks that its menu shows alone, at its size at the scale, centred by
# its size in the program's own pixels, halves truncated there.
expect_menu_at_start() {
    start_wine
    set_wine_dpi $((96 * scale))
    start_windows_program "$program"
    wait_for_window "$application_title" || fail "the program ended before its menu was shown"
    read_geometry "$window"
    local size="${window_width}x${window_height}" place="${window_left},${window_top}"
    local width=$((menu_width * scale)) height=$((menu_height * scale))
    local centre="$((scale * ((screen_width / scale - menu_width) / 2)))"
    centre+=",$((scale * ((screen_height / scale - menu_height) / 2)))"
    [[ $size == "${width}x${height}" ]] || fail "the menu is $size, not ${width}x${height}"
    [[ $place == "$centre" ]] || fail "the menu stands at $place, not centred at $centre"
}

# Also that the program takes Windows' own look from the style plugin beside it, which Wine's log
# of loaded DLLs tells.
case_exit_item_ends_with_0() {
    WINEDEBUG=+loaddll expect_menu_at_start
    click_at "$window" $((exit_item[0] * scale)) $((exit_item[1] * scale))
    expect_exit_status 0 "$end_seconds"
    grep -qiE 'styles[\\/]+qwindowsvistastyle\.dll' "$session_dir/program.log" ||
        fail "the program did not load the style plugin beside it"
}

# Windows asks every program to end when the session ends; the game ends as it ends on a close
# command, without a question (which would keep it running), and with 0.
case_session_end_ends_with_0() {
    expect_menu_at_start
    "$WINE" wineboot --end-session >/dev/null 2>&1 || fail "wineboot could not end the session"
    expect_exit_status 0 "$end_seconds"
}

"case_$1"
