#!/usr/bin/env bash
# The installer as a Windows user runs it, silently (/S), into a Wine prefix of the test's own: it
# puts the program into Program Files with a Start-menu shortcut and an entry among the installed
# programs, the installed game starts, and its uninstaller takes away every file the installer
# put there, the shortcut and the entry.
# Usage: installer_test.bash
# Needs: INSTALLER, the installer to run; what wine_session.bash needs.
set -euo pipefail
# shellcheck source=wine_session.bash
source "$(dirname "${BASH_SOURCE[0]}")/wine_session.bash"
# shellcheck source=../smoke/program_windows.bash
source "$(dirname "${BASH_SOURCE[0]}")/../smoke/program_windows.bash"

readonly uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\org.example.kvadrelka'
readonly exit_item=(196 368)
readonly end_seconds=5
readonly install_seconds=60

# Every file and folder of the prefix's drive C, but those Wine itself keeps changing.
drive_c_files() {
    (cd "$WINEPREFIX/drive_c" && find . -path ./windows -prune -o -path ./users -prune -o -print |
        sort)
    (cd "$WINEPREFIX/drive_c" && find ./users -path '*/Temp' -prune -o -print | sort)
}

# Runs a Windows program to its end, within the limit; the status is its own.
run_windows_program() {
    timeout "$install_seconds" "$WINE" "$@" >>"$session_dir/program.log" 2>&1 ||
        fail "$1 ended with status $?"
    # An NSIS uninstaller runs as a copy of itself, which it starts and leaves running.
    "$WINESERVER" -w
}

registry_has() {
    "$WINE" reg query "$1" >/dev/null 2>&1
}

start_wine
drive_c_files >"$session_dir/before"

run_windows_program "$INSTALLER" /S
# The folder is named after the program and its version, in Russian.
readonly folder="$WINEPREFIX/drive_c/Program Files/$application_title"
[[ -f $folder/kvadrelka.exe ]] || fail "no kvadrelka.exe in $folder: $(ls "$WINEPREFIX/drive_c/Program Files")"
shortcut=$(find "$WINEPREFIX/drive_c" -path '*/Start Menu/Programs/*' -name "$application_title.lnk")
[[ -n $shortcut ]] || fail "no Start-menu shortcut named $application_title"
registry_has "$uninstall_key" || fail "no entry among the installed programs"

start_windows_program "$folder/kvadrelka.exe"
wait_for_window "$application_title" || fail "the installed game ended before its menu was shown"
click_at "$window" "${exit_item[@]}"
expect_exit_status 0 "$end_seconds"

run_windows_program "$folder/Uninstall.exe" /S
drive_c_files >"$session_dir/after"
left=$(comm -13 "$session_dir/before" "$session_dir/after")
[[ -z $left ]] || fail "the uninstaller left behind: $left"
registry_has "$uninstall_key" && fail "the entry among the installed programs is still there"
exit 0
