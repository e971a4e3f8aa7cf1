#!/usr/bin/env bash
# The windows' controls are drawn by the program into their window, never windows of the X server
# of their own, whatever windows were shown before: a control made a native window repaints on its
# own and a sliding tile would move an X window at every step. Checked with a window manager, which
# frames the About window and the question on leaving a game.
# Needs: KVADRELKA, the program to run; CLOSE_COMMAND, the program that gives a window the close
# command of its title bar.
set -euo pipefail
# shellcheck source=../support/x_session.bash
source "$(dirname "${BASH_SOURCE[0]}")/../support/x_session.bash"
# shellcheck source=program_windows.bash
source "$(dirname "${BASH_SOURCE[0]}")/program_windows.bash"

# Fails unless the window has no child window on the X server.
expect_no_child_windows() {
    local name=$1 id=$2 children
    children=$(xwininfo -children -id "$id" | sed -n 's/^ *\([0-9][0-9]*\) child.*/\1/p')
    children=${children:-0}
    echo "$name: $children child windows"
    ((children == 0)) || fail "$name: its controls have become $children windows of the X server"
}

start_x_server
start_window_manager openbox --sm-disable
start_program_showing "$application_title" LC_ALL=C.UTF-8
menu=$window

click_at "$menu" "${about_item[@]}"
wait_for_window_titled "$about_title"
close_window "$window"
poll_until "$window_wait_seconds" "the About window stays open" window_gone "$about_title"

click_at "$menu" "${play_item[@]}"
click_at "$menu" "${first_level_item[@]}"
click_at "$menu" "${start_item[@]}"
wait_for_window_titled "$game_titles"
game=$window
expect_no_child_windows "game window, at first" "$game"

close_window "$game"
wait_for_window_titled "$question_title"
close_window "$window"  # the same as No: the game goes on
poll_until "$window_wait_seconds" "the question stays open" window_gone "$question_title"
find_window_titled "$game_titles" || fail "the game window went away after No"
# A slide after the question, as a player goes on.
xdotool key --window "$game" Left Up
expect_no_child_windows "game window, after the question" "$game"
expect_no_child_windows "menu" "$menu"
echo "passed"
