#!/usr/bin/env bash
# Where the windows stand on a real X server, as a player reaches them: the framed ones (About,
# game, the confirmation question) with their frame, title bar included, in the middle of the
# screen from the moment they appear; the borderless menu by its own size, as it always stood.
# Usage: window_placement_test.bash WINDOW_MANAGER SCALE
#   WINDOW_MANAGER: openbox, or none for a bare X server, where no window has a frame;
#   SCALE: 1, or 2 for a desktop set to 200 % (QT_SCALE_FACTOR) on a screen twice as dense.
# Needs: KVADRELKA, the program to run; CLOSE_COMMAND, the program that gives a window the close
# command of its title bar.
set -euo pipefail
# shellcheck source=x_session.bash
source "$(dirname "${BASH_SOURCE[0]}")/x_session.bash"

readonly application_title="Квадрелька 2.01"
readonly game_titles="Квадрелька v2.01 *"  # the credit line follows
readonly about_title="Об Авторе..."
readonly question_title="Confirm"  # the toolkit's word in English, the locale the program gets
# Menu items' centres in the menu's own pixels at scale 1.
readonly about_item=(196 328)
readonly play_item=(196 248)
readonly first_level_item=(196 246)  # where the level list stands once it has slid in
readonly start_item=(121 422)
# Another point of the same item: a pointer sent where it already is never reports arriving.
readonly start_item_again=(100 414)

(($# == 2)) || fail "usage: $0 openbox|none 1|2"
readonly window_manager=$1 scale=$2
screen_width=$((1280 * scale))
screen_height=$((800 * scale))
# The program's coordinates step by whole pixels of its own, `scale` screen pixels each, so the
# exact middle can be missed by up to one screen pixel less than that.
readonly tolerance=$((scale - 1))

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

wait_for_window_titled() {
    poll_until "$window_wait_seconds" "no window titled '$1' within ${window_wait_seconds} s" \
        window_titled_or_ended "$1"
    has_exited && fail "the program ended"
    find_window_titled "$1"
}

window_titled_or_ended() {
    find_window_titled "$1" || has_exited
}

window_gone() {
    ! find_window_titled "$1"
}

# Sets frame_left, frame_top, frame_width and frame_height to what stands on the screen for the
# window: the window manager's frame window (the window's ancestor among the root's children)
# with its border, or the window itself where no window manager framed it.
read_frame() {
    local id=$1 info root parent
    while :; do
        info=$(xwininfo -tree -id "$id")
        root=$(sed -n 's/^ *Root window id: \(0x[0-9a-f]*\).*/\1/p' <<<"$info")
        parent=$(sed -n 's/^ *Parent window id: \(0x[0-9a-f]*\).*/\1/p' <<<"$info")
        [[ $parent == "$root" ]] && break
        id=$parent
    done
    info=$(xwininfo -id "$id")
    local border
    border=$(sed -n 's/^ *Border width: *//p' <<<"$info")
    frame_left=$(($(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info") - border))
    frame_top=$(($(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info") - border))
    frame_width=$(($(sed -n 's/^ *Width: *//p' <<<"$info") + 2 * border))
    frame_height=$(($(sed -n 's/^ *Height: *//p' <<<"$info") + 2 * border))
}

# Sets extents to the frame's left, right, top and bottom widths the window manager gives the
# window in _NET_FRAME_EXTENTS; all 0 when it gives none.
read_frame_extents() {
    local values
    values=$(xprop -id "$1" -notype _NET_FRAME_EXTENTS |
        sed -n 's/^_NET_FRAME_EXTENTS = \([0-9, ]*\)$/\1/p')
    read -r -a extents <<<"${values//,/ }"
    ((${#extents[@]} == 4)) || extents=(0 0 0 0)
}

within_tolerance() {
    local difference=$(($1 - $2))
    ((difference >= -tolerance && difference <= tolerance))
}

# Checks where a framed window stands: under the window manager, with its frame, title bar
# included, in the middle of the screen by its outer size; on a bare server, where it has no
# frame, where it always stood.
expect_framed_window_placed() {
    local name=$1
    read_geometry "$window"
    read_frame "$window"
    read_frame_extents "$window"
    local client="${window_width}x${window_height} at ${window_left},${window_top}"
    local frame="${frame_width}x${frame_height} at ${frame_left},${frame_top}"
    echo "$name: frame $frame, extents ${extents[*]}, client $client"
    if [[ $window_manager == none ]]; then
        [[ $frame == "$client" ]] || fail "$name: framed ($frame) with no window manager"
        expect_where_it_always_stood "$name"
        return
    fi
    ((extents[2] > 0)) || fail "$name: no title bar in the frame extents (${extents[*]})"
    local outer="$((window_width + extents[0] + extents[1]))x$((window_height + extents[2] + extents[3]))"
    local corner="$((window_left - extents[0])),$((window_top - extents[2]))"
    [[ "$outer at $corner" == "$frame" ]] ||
        fail "$name: the frame window ($frame) is not the frame the extents give ($outer at $corner)"
    local left=$(((screen_width - frame_width) / 2)) top=$(((screen_height - frame_height) / 2))
    if ! within_tolerance "$frame_left" "$left" || ! within_tolerance "$frame_top" "$top"; then
        fail "$name: frame at $frame_left,$frame_top; centred is $left,$top (± $tolerance)"
    fi
}

# A window with no frame stands where it always stood: centred by its size in the program's own
# pixels, halves truncated there. Reads the figures read_geometry left.
expect_where_it_always_stood() {
    local name=$1
    local width=$((window_width / scale)) height=$((window_height / scale))
    local left=$((scale * ((screen_width / scale - width) / 2)))
    local top=$((scale * ((screen_height / scale - height) / 2)))
    [[ "$window_left,$window_top" == "$left,$top" ]] ||
        fail "$name at $window_left,$window_top, not at $left,$top where it always stood"
}

# Clicks at a point given in the window's pixels at scale 1.
click_scaled() {
    click_at "$1" $((scale * $2)) $((scale * $3))
}

close_window() {
    "$CLOSE_COMMAND" "$1" || fail "could not send the close command to window $1"
}

start_x_server
case $window_manager in
    openbox) start_window_manager openbox --sm-disable ;;
    none) ;;
    *) fail "no such window manager: $window_manager" ;;
esac
start_program_showing "$application_title" QT_SCALE_FACTOR="$scale" LC_ALL=C.UTF-8
menu=$window
read_geometry "$menu"
echo "menu: ${window_width}x${window_height} at ${window_left},${window_top}"
expect_where_it_always_stood menu

click_scaled "$menu" "${about_item[@]}"
wait_for_window_titled "$about_title"
expect_framed_window_placed About
close_window "$window"
poll_until "$window_wait_seconds" "the About window stays open" window_gone "$about_title"

# Clicks made while the menu's items slide are handled after the slide, in the order made.
click_scaled "$menu" "${play_item[@]}"
click_scaled "$menu" "${first_level_item[@]}"
click_scaled "$menu" "${start_item[@]}"
wait_for_window_titled "$game_titles"
game=$window
expect_framed_window_placed game

close_window "$game"
wait_for_window_titled "$question_title"
expect_framed_window_placed "confirmation question"
close_window "$window"  # the same as No: the game goes on
poll_until "$window_wait_seconds" "the question stays open" window_gone "$question_title"
find_window_titled "$game_titles" || fail "the game window went away after No"

# Yes leads back to the menu, still on the chosen level; the next game's window has been on
# screen before and must stand centred all the same.
close_window "$game"
wait_for_window_titled "$question_title"
# Return chooses the default button, Yes, as it goes down; the question is gone before a release
# could reach it.
xdotool keydown --window "$window" Return
wait_for_window_titled "$application_title"
click_scaled "$menu" "${start_item_again[@]}"
wait_for_window_titled "$game_titles"
expect_framed_window_placed "game, the second time"
echo "passed: $window_manager at scale $scale"
