# The program's windows as a test on a real X server finds and drives them, for the cases that go
# through the windows as a player does. Source it after x_session.bash.
# Needs: CLOSE_COMMAND, the program that gives a window the close command of its title bar.

readonly application_title="Квадрелька 2.01"
readonly game_titles="Квадрелька v2.01 *"  # the credit line follows
readonly about_title="Об Авторе..."
readonly question_title="Confirm"  # the toolkit's word in English: start the program in C.UTF-8
# Menu items' centres in the menu's own pixels at scale 1.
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
