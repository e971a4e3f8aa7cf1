#!/usr/bin/env bash
# Where the windows stand on a real X server, as a player reaches them: in the middle of the
# primary monitor, wherever that stands on the desktop; the framed ones (About, game, the
# confirmation question) with their frame, title bar included, from the moment they appear; the
# borderless ones (menu, progress, result) by their own size, as they always stood. Every window
# is also caught as the X server maps it, so that one up for a moment only (the progress window)
# is seen, and one that first appears elsewhere is caught.
# Usage: window_placement_test.bash WINDOW_MANAGER SCALE MONITORS
#   WINDOW_MANAGER: openbox, or none for a bare X server, where no window has a frame;
#   SCALE: 1, or 2 for a desktop set to 200 % (QT_SCALE_FACTOR) on a screen twice as dense;
#   MONITORS: one, or two for the screen split into two monitors with RandR, as a laptop with
#   a screen beside it is: the primary one right of the other, lower, and larger.
# Needs: KVADRELKA, the program to run; PLAY_TEST, which plays a game through to the result;
# CLOSE_COMMAND, the program that gives a window the close command of its title bar; MAP_LOG, the
# program that tells where each window stands as it is mapped; and for two monitors, xrandr.
set -euo pipefail
# shellcheck source=../support/x_session.bash
source "$(dirname "${BASH_SOURCE[0]}")/../support/x_session.bash"
# shellcheck source=program_windows.bash
source "$(dirname "${BASH_SOURCE[0]}")/program_windows.bash"

# Another point of the same item: a pointer sent where it already is never reports arriving.
readonly start_item_again=(100 414)

(($# == 3)) || fail "usage: $0 openbox|none 1|2 one|two"
readonly window_manager=$1 scale=$2 monitors=$3
# The primary monitor's place and size at scale 1; the screen is twice as dense at scale 2.
case $monitors in
    one)
        primary=(0 0 1280 800)
        screen_width=1280 screen_height=800
        ;;
    two)
        readonly other_monitor=(0 0 1280 800)
        primary=(1280 200 1600 1000)
        screen_width=2880 screen_height=1200
        ;;
    *) fail "no such monitor layout: $monitors" ;;
esac
screen_width=$((screen_width * scale))
screen_height=$((screen_height * scale))
readonly primary_left=$((primary[0] * scale)) primary_top=$((primary[1] * scale))
readonly primary_width=$((primary[2] * scale)) primary_height=$((primary[3] * scale))
# The program's coordinates step by whole pixels of its own, `scale` screen pixels each, so the
# exact middle can be missed by up to one screen pixel less than that.
readonly tolerance=$((scale - 1))
# What was found out of place; the case goes on to show every window's place and fails at its end.
misplaced=()

# The geometry xrandr takes for a monitor given at scale 1 (left, top, width, height), with the
# physical size of a screen of 96 pixels an inch at scale 1.
monitor_geometry() {
    local width_mm=$(($3 * 254 / 960)) height_mm=$(($4 * 254 / 960))
    echo "$(($3 * scale))/${width_mm}x$(($4 * scale))/${height_mm}+$(($1 * scale))+$(($2 * scale))"
}

# Splits the screen into the two monitors: the screen's one output goes to the other monitor, so
# that RandR does not keep a monitor of its own for the whole screen.
split_into_monitors() {
    local output
    output=$(xrandr --query | awk '$2 == "connected" { print $1; exit }')
    [[ -n $output ]] || fail "no output in: $(xrandr --query)"
    xrandr --setmonitor other "$(monitor_geometry "${other_monitor[@]}")" "$output"
    # A leading * makes a monitor the primary one.
    xrandr --setmonitor "*primary" "$(monitor_geometry "${primary[@]}")" none
    echo "monitors: $(xrandr --listmonitors | tr '\n' ';')"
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

# Checks the place of a window from its own area (window_left, window_top, window_width and
# window_height, as read_geometry sets them) and its frame extents: a framed window under the
# window manager with its frame, title bar included, in the middle of the primary monitor by its
# outer size; any other where it always stood there, centred by its size in the program's own
# pixels, halves truncated there. Prints the window's row of the table, and notes a window out of
# place in misplaced.
expect_centred() {
    local name=$1 framed=$2 standing left top in_place=yes
    if [[ $framed == framed && $window_manager != none ]]; then
        ((extents[2] > 0)) || fail "$name: no title bar in the frame extents (${extents[*]})"
        local width=$((window_width + extents[0] + extents[1]))
        local height=$((window_height + extents[2] + extents[3]))
        local frame_left=$((window_left - extents[0])) frame_top=$((window_top - extents[2]))
        standing="frame ${width}x${height} at ${frame_left},${frame_top}"
        left=$((primary_left + (primary_width - width) / 2))
        top=$((primary_top + (primary_height - height) / 2))
        within_tolerance "$frame_left" "$left" && within_tolerance "$frame_top" "$top" ||
            in_place=no
    else
        local width=$((window_width / scale)) height=$((window_height / scale))
        standing="${window_width}x${window_height} at ${window_left},${window_top}"
        left=$((primary_left + scale * ((primary_width / scale - width) / 2)))
        top=$((primary_top + scale * ((primary_height / scale - height) / 2)))
        [[ "$window_left,$window_top" == "$left,$top" ]] || in_place=no
    fi
    local verdict=centred
    if [[ $in_place == no ]]; then
        verdict="OUT OF PLACE"
        misplaced+=("$name")
    fi
    printf '%-24s %-30s centred at %-11s %s\n' "$name:" "$standing" "$left,$top" "$verdict"
}

# Checks where a framed window stands now (see expect_centred); first that the window manager's
# frame window, if any, is the frame it announced.
expect_framed_window_placed() {
    local name=$1
    read_geometry "$window"
    read_frame "$window"
    read_frame_extents "$window"
    local client="${window_width}x${window_height} at ${window_left},${window_top}"
    local frame="${frame_width}x${frame_height} at ${frame_left},${frame_top}"
    if [[ $window_manager == none ]]; then
        [[ $frame == "$client" ]] || fail "$name: framed ($frame) with no window manager"
    else
        local outer="$((window_width + extents[0] + extents[1]))x$((window_height + extents[2] + extents[3]))"
        local corner="$((window_left - extents[0])),$((window_top - extents[2]))"
        [[ "$outer at $corner" == "$frame" ]] ||
            fail "$name: the frame window ($frame) is not the frame the extents give ($outer at $corner)"
    fi
    expect_centred "$name" framed
}

# The program's borderless windows all bear one title; their sizes at scale 1 tell them apart.
borderless_window_name() {
    case "$((window_width / scale))x$((window_height / scale))" in
        393x486) echo "menu or result" ;;
        289x68) echo progress ;;
        *) echo "borderless ${window_width}x${window_height}" ;;
    esac
}

# Checks every window of the program in the map log where it stood as the X server mapped it.
expect_every_window_centred_as_mapped() {
    local id frame_left frame_right frame_top frame_bottom title name framed progress_seen=0
    echo "--- as each window was mapped:"
    while read -r id window_left window_top window_width window_height frame_left frame_right \
        frame_top frame_bottom title; do
        extents=("$frame_left" "$frame_right" "$frame_top" "$frame_bottom")
        # shellcheck disable=SC2254 # the game's titles are meant to match as a pattern
        case $title in
            # The game played through has the windows of the test that plays it, named after it.
            "$application_title" | "$(basename "$PLAY_TEST")")
                name=$(borderless_window_name) framed=borderless
                ;;
            "$about_title") name=About framed=framed ;;
            "$question_title") name="confirmation question" framed=framed ;;
            $game_titles) name=game framed=framed ;;
            *) continue ;;  # the window manager's, or the map log's first line
        esac
        [[ $name == progress ]] && progress_seen=1
        expect_centred "$name" "$framed"
    done <"$window_maps"
    ((progress_seen)) || fail "the progress window was never mapped: $(<"$window_maps")"
}

# Clicks at a point given in the window's pixels at scale 1.
click_scaled() {
    click_at "$1" $((scale * $2)) $((scale * $3))
}

start_x_server
[[ $monitors == two ]] && split_into_monitors
case $window_manager in
    openbox) start_window_manager openbox --sm-disable ;;
    none) ;;
    *) fail "no such window manager: $window_manager" ;;
esac
start_map_log
start_program_showing "$application_title" QT_SCALE_FACTOR="$scale" LC_ALL=C.UTF-8
menu=$window
read_geometry "$menu"
extents=(0 0 0 0)
expect_centred menu borderless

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
kill -TERM "$program_pid"
expect_exit_status 0 "$window_wait_seconds"

# The result window comes only after a game won: a game played through by the program's windows
# in a test of their own, with its board known.
run_to_end env QT_SCALE_FACTOR="$scale" "$PLAY_TEST" || fail "the game did not play through"

expect_every_window_centred_as_mapped
((${#misplaced[@]} == 0)) || fail "out of the primary monitor's middle: $(printf '%s; ' "${misplaced[@]}")"
echo "passed: window manager $window_manager, scale $scale, monitors: $monitors"
