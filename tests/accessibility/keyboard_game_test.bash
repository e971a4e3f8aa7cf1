#!/usr/bin/env bash
# A whole game played with the keyboard alone, as a blind player plays it: on an X server of its
# own under a real window manager (openbox), with the AT-SPI bus on, keys go in through XTEST and
# a pyatspi client follows the focus events a screen reader speaks.
# Needs: KVADRELKA, the program to run, and SCREEN_READER_PYTHON, a Python with pyatspi.
set -euo pipefail
here=$(dirname "$0")
# shellcheck source=../smoke/x_session.bash
source "$here/../smoke/x_session.bash"
# shellcheck source=atspi_session.bash
source "$here/atspi_session.bash"

window_manager_pid=

stop_window_manager() {
    [[ -z $window_manager_pid ]] && return
    kill -TERM "$window_manager_pid" 2>/dev/null || true
    wait "$window_manager_pid" 2>/dev/null || true
}
trap 'stop_window_manager; stop_accessibility_session; stop_session' EXIT

window_manager_running() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"
}

# Its settings and cache go into the session's folder, not the user's.
start_window_manager() {
    XDG_CONFIG_HOME=$session_dir/config XDG_CACHE_HOME=$session_dir/cache \
        openbox --sm-disable >"$session_dir/openbox.log" 2>&1 &
    window_manager_pid=$!
    poll_until "$window_wait_seconds" "openbox did not start" window_manager_running
}

start_x_server
start_window_manager
start_session_bus
start_accessibility_bus
start_program_showing "Квадрелька 2.01"
"$SCREEN_READER_PYTHON" "$here/keyboard_player.py" "$program_pid" ||
    fail "the keyboard player failed"
