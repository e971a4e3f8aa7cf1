#!/usr/bin/env bash
# The desktop's wish for less motion, as the program follows it: on an X server and a session bus
# of its own, a stand-in for the desktop settings portal tells the wish (or is missing, or never
# answers), and a client reads the menu's animation switch through AT-SPI and off the screen.
# Usage: desktop_motion_test.bash on|off [--follow] -- [--silent|--none|SETTING...]
#   on|off [--follow]: what motion_client.py expects;
#   after --: the stand-in's arguments (see stand_in_portal.py), or --none for no portal at all.
# Needs: KVADRELKA, the program to run, and a python3 with pyatspi on PATH.
set -euo pipefail
here=$(dirname "$0")
# shellcheck source=../support/x_session.bash
source "$here/../support/x_session.bash"
# shellcheck source=atspi_session.bash
source "$here/atspi_session.bash"

client_arguments=()
while (($#)) && [[ $1 != -- ]]; do
    client_arguments+=("$1")
    shift
done
(($#)) || fail "usage: $0 on|off [--follow] -- [--silent|--none|SETTING...]"
shift

portal_pid=
stop_portal() {
    [[ -z $portal_pid ]] || kill -TERM "$portal_pid" 2>/dev/null || true
    [[ -z $portal_pid ]] || wait "$portal_pid" 2>/dev/null || true
}
trap 'stop_portal; stop_accessibility_session; stop_session' EXIT

portal_owned() {
    [[ -n $(bus_name_owner_pid --session org.freedesktop.portal.Desktop) ]]
}

find_python_with_pyatspi
start_x_server
start_session_bus
start_accessibility_bus
if [[ ${1:-} != --none ]]; then
    "$python" "$here/stand_in_portal.py" "$@" >"$session_dir/portal.log" 2>&1 &
    portal_pid=$!
    poll_until "$bus_wait_seconds" "the stand-in portal did not start" portal_owned
fi
start_program_showing "Квадрелька 2.01"
"$python" "$here/motion_client.py" "$program_pid" "${client_arguments[@]}" ||
    fail "the menu did not follow the desktop"
