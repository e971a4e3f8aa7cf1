#!/usr/bin/env bash
# The windows' controls are drawn by the program into their window, never windows of the X server
# of their own, whatever windows were shown before: a control made a native window repaints on its
# own and a sliding tile would move an X window at every step. Checked with a window manager, which
# frames the About window and the question on leaving a game.
# Needs: KVADRELKA, the program to run; CLOSE_COMMAND, the program that gives a window the close
# command of its title bar.
set -euo pipefail
# shellcheck source=x_session.bash
source "$(dirname "${BASH_SOURCE[0]}")/x_session.bash"

readonly application_title="Квадрелька 2.01"
readonly game_titles="Квадрелька v2.01 *"  # the credit line follows
readonly about_title="Об Авторе..."
readonly question_title="Confirm"
# Menu items' centres in the menu's pixels.
readonly about_item=(196 328)
readonly play_item=(196 248)
readonly first_level_item=(196 246)  # where the level list stands once it has slid in
readonly start_item=(121 422)

# Sets window to the id of a mapped window of the program whose title matches the pattern.
find_window_titled() {
    local id
    for id in $(visible_windows); do
        # shellcheck disable=SC2053 # the pattern is meant to match as a pattern
        if [[ $(window_title "$id") == $1 ]]; then
            window=$id
            return 0
        fi
    done
    return 1
}

window_titled_or_ended() {
    find_window_titled "$1" || has_exited
}

wait_for_window_titled() {
    poll_until "$window_wait_seconds" "no window titled '$1' within ${window_wait_seconds} s" \
        window_titled_or_ended "$1"
    has_exited && fail "the program ended"
    find_window_titled "$1"
}

window_gone() {
    ! find_window_titled "$1"
}

close_window() {
    "$CLOSE_COMMAND" "$1" || fail "could not send the close command to window $1"
}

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
start_program_showing "$application_title"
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
