#!/usr/bin/env bash
# A whole game played with the keyboard alone, as a blind player plays it: on an X server of its
# own under a real window manager (openbox), with the AT-SPI bus on, keys go in through XTEST and
# a pyatspi client follows the focus events a screen reader speaks.
# Needs: KVADRELKA, the program to run.
set -euo pipefail
here=$(dirname "$0")
# shellcheck source=../smoke/x_session.bash
source "$here/../smoke/x_session.bash"
# shellcheck source=atspi_session.bash
source "$here/atspi_session.bash"

find_python_with_pyatspi
start_x_server
start_window_manager openbox --sm-disable
start_session_bus
start_accessibility_bus
start_program_showing "Квадрелька 2.01"
"$python" "$here/keyboard_player.py" "$program_pid" || fail "the keyboard player failed"
