#!/usr/bin/env bash
# The program as a screen reader sees it: on an X server and a session bus of its own, with the
# AT-SPI bus enabled, a pyatspi client plays the start of a game through the accessible tree.
# Needs: KVADRELKA, the program to run, and a python3 with pyatspi on PATH.
set -euo pipefail
here=$(dirname "$0")
# shellcheck source=../smoke/x_session.bash
source "$here/../smoke/x_session.bash"

# shellcheck source=atspi_session.bash
source "$here/atspi_session.bash"

find_python_with_pyatspi
start_x_server
start_session_bus
start_accessibility_bus
# The menu on screen first, so that a start the X server refused is tried once more.
start_program_showing "Квадрелька 2.01"
"$python" "$here/screen_reader_client.py" "$program_pid" ||
    fail "the screen reader client failed"
