#!/usr/bin/env bash
# Smoke cases on a real X server: the program as a player starts and ends it.
# Usage: smoke_test.bash CASE [ARGUMENT...]
# Needs: KVADRELKA, the program to run; DESKTOP_ENTRY, the desktop entry that starts it;
# FAILING_SOCKETPAIR, a library that makes socketpair(2) fail when preloaded; CLOSE_COMMAND (see
# program_windows.bash).
set -euo pipefail
# shellcheck source=../support/x_session.bash
source "$(dirname "${BASH_SOURCE[0]}")/../support/x_session.bash"
# shellcheck source=program_windows.bash
source "$(dirname "${BASH_SOURCE[0]}")/program_windows.bash"

readonly menu_width=393
readonly menu_height=486
# A signal ends the program as a close of its main window does: at once, and with no failure. A
# program that asks something first, or ignores the signal, never ends by itself, so the limit can
# leave room for a loaded machine and the sanitizers' leak check at exit (about a second alone).
readonly exit_after_signal_seconds=5

# Starts the program and checks that it shows its menu alone, at its size, centred, under the
# window class its desktop entry expects, and titled in Russian. Arguments, if any, change the
# program's environment (see start_program). Leaves the menu's id in window.
expect_menu_at_start() {
    start_x_server
    start_program_showing "$application_title" "$@"
    read_geometry "$window"
    local size="${window_width}x${window_height}" place="${window_left},${window_top}"
    local centre="$(((screen_width - menu_width) / 2)),$(((screen_height - menu_height) / 2))"
    [[ $size == "${menu_width}x${menu_height}" ]] || fail "the menu is $size"
    [[ $place == "$centre" ]] || fail "the menu stands at $place, not centred at $centre"

    local expected_class
    expected_class=$(sed -n 's/^StartupWMClass=//p' "$DESKTOP_ENTRY")
    [[ $(window_class "$window") == "$expected_class" ]] ||
        fail "window class '$(window_class "$window")', the desktop entry expects '$expected_class'"
}

case_signal_ends_with_0() {
    local signal=$1
    expect_menu_at_start
    kill "-$signal" "$program_pid"
    expect_exit_status 0 "$exit_after_signal_seconds"
}

# Without the socket pair that brings a signal to the event loop, the program still runs, says so
# on standard error, and a signal ends it at once, as the system's default does. (An AddressSanitizer
# runtime of its own would want to be loaded first.)
case_says_when_signals_end_it_at_once() {
    expect_menu_at_start LD_PRELOAD="$FAILING_SOCKETPAIR" \
        ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0"
    grep -qF "Cannot handle SIGTERM and SIGINT" "$session_dir/program.log" ||
        fail "the program did not say that it cannot handle SIGTERM and SIGINT"
    kill -TERM "$program_pid"
    expect_exit_status $((128 + 15)) "$exit_after_signal_seconds"
}

# The first hint of a run builds the solver's tables on a thread of its own, for a second or more:
# a signal meanwhile ends the program as at any other time, the build stopped and its thread
# joined on the way out.
case_signal_during_first_hint_ends_with_0() {
    expect_menu_at_start
    click_at "$window" "${play_item[@]}"
    click_at "$window" "${first_level_item[@]}"
    click_at "$window" "${start_item[@]}"
    wait_for_window_titled "$game_titles"
    xdotool key --window "$window" h
    kill -TERM "$program_pid"
    expect_exit_status 0 "$exit_after_signal_seconds"
}

case_exit_item_ends_with_0() {
    expect_menu_at_start
    # The centre of "ВЫХОД" (left 104, top 348, 185 × 41).
    click_at "$window" 196 368
    expect_exit_status 0 "$exit_after_signal_seconds"
}

case_play_one_game() {
    start_x_server
    run_to_end "$PLAY_TEST" || fail "the game did not play through"
}

# The shuffle's progress bar, read back from the X server while it runs.
case_progress_seen_on_screen() {
    start_x_server
    run_to_end "$PROGRESS_SCREEN_TEST" ||
        fail "the progress bar did not reach the screen step by step"
}

# A program that cannot run must say why in one line and end with 1, not dump core.
# The argument names the bad environment; the line is the program's own words for it, followed by
# the reasons (those of a failed connection are Qt's, in whatever words Qt has for them).
case_fails_in_one_line() {
    local environment words
    case $1 in
        no_display)
            environment=(-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
            words="needs a graphical display"
            ;;
        unknown_platform)
            # A display that works, so that the platform alone is at fault.
            start_x_server
            environment=(QT_QPA_PLATFORM=nonsense)
            words="cannot connect to the window system:"
            ;;
        unreachable_display)
            # No Xvfb -displayfd counts that high.
            environment=(-u WAYLAND_DISPLAY DISPLAY=:65535 QT_QPA_PLATFORM=xcb)
            words="cannot connect to the window system:"
            ;;
        *) fail "no such environment: $1" ;;
    esac
    local status=0
    env "${environment[@]}" "$KVADRELKA" >"$session_dir/out" 2>"$session_dir/err" || status=$?
    ((status < 128)) || fail "killed by signal $((status - 128)): $(<"$session_dir/err")"
    ((status == 1)) || fail "ended with status $status, expected 1"
    [[ ! -s $session_dir/out ]] || fail "printed to standard output: $(<"$session_dir/out")"
    [[ $(wc -l <"$session_dir/err") -eq 1 && -n $(<"$session_dir/err") ]] ||
        fail "expected one line on standard error, got: $(<"$session_dir/err")"
    [[ $(<"$session_dir/err") == "$(basename "$KVADRELKA"): $words "?* ]] ||
        fail "the line is not the program's \"$words\" with a reason: $(<"$session_dir/err")"
}

# Nothing the program needs lives in the home folder: without a usable one it runs as usual.
case_runs_with_home() {
    local environment
    case $1 in
        missing) environment=("HOME=$session_dir/missing") ;;
        unset) environment=(-u HOME) ;;
        read_only)
            # Root writes there all the same; anyone else cannot.
            mkdir -m 555 "$session_dir/read_only"
            environment=("HOME=$session_dir/read_only")
            ;;
        under_a_file)
            # Nothing can be made below a plain file, not even by root.
            : >"$session_dir/plain_file"
            environment=("HOME=$session_dir/plain_file/home")
            ;;
        *) fail "no such home: $1" ;;
    esac
    expect_menu_at_start "${environment[@]}"
    kill -TERM "$program_pid"
    expect_exit_status 0 "$exit_after_signal_seconds"
}

# The texts are Russian whatever the locale; the menu's title, read back as UTF-8, shows it.
case_runs_in_c_locale() {
    local variable=$1
    case $variable in
        LANG) expect_menu_at_start -u LC_ALL -u LANGUAGE LANG=C ;;
        LC_ALL) expect_menu_at_start LC_ALL=C ;;
        *) fail "no such variable: $variable" ;;
    esac
    kill -TERM "$program_pid"
    expect_exit_status 0 "$exit_after_signal_seconds"
}

(($# >= 1)) || fail "usage: $0 CASE [ARGUMENT...]"
selected_case=$1
shift
"case_$selected_case" "$@"
echo "passed: $selected_case $*"
