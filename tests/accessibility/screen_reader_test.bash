#!/usr/bin/env bash
# The program as a screen reader sees it: on an X server and a session bus of its own, with the
# AT-SPI bus enabled, a pyatspi client plays through the accessible tree.
# Usage: screen_reader_test.bash CLIENT [WINDOW_MANAGER...]
#   CLIENT: a client in this folder, given the program's process id;
#   WINDOW_MANAGER: the command of a window manager to run first, for a client whose keys must
#   reach the focused window as a desktop sends them.
# Needs: KVADRELKA, the program to run, and a python3 with pyatspi on PATH.
set -euo pipefail
here=$(dirname "$0")
# shellcheck source=../support/x_session.bash
source "$here/../support/x_session.bash"
# shellcheck source=atspi_session.bash
source "$here/atspi_session.bash"

(($# >= 1)) || fail "usage: $0 CLIENT [WINDOW_MANAGER...]"
client=$1
shift

find_python_with_pyatspi
start_x_server
(($# == 0)) || start_window_manager "$@"
start_session_bus
start_accessibility_bus
# The menu on screen first, so that a start the X server refused is tried once more.
start_program_showing "Квадрелька 2.01"
"$python" "$here/$client" "$program_pid" || fail "the client $client failed"
