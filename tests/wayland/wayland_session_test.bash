#!/usr/bin/env bash
# The game in a Wayland session: weston, headless and drawing with pixman at scale 2, with XWayland
# beside it for X11 clients, a session bus and the AT-SPI bus. Started with no QT_QPA_PLATFORM, the
# game must be a Wayland client, with no window of its own on the XWayland display; its menu on
# weston's own screenshot must be the game's 2 × drawing; and a screen reader's client plays a move.
# Needs: KVADRELKA, the program; MENU_ON_SCREEN, the tool that finds the menu in a screenshot;
#        QT_PLATFORM_PLUGINS, the folder of the platform plugins of the Qt the game is built with.
set -euo pipefail
here=$(dirname "$0")
# shellcheck source=../support/x_session.bash
source "$here/../support/x_session.bash"
# shellcheck source=../accessibility/atspi_session.bash
source "$here/../accessibility/atspi_session.bash"

readonly socket=kvadrelka-test
readonly scale=2
# No picture of the game has this colour, so whatever differs from it on the screen is a window.
readonly background=ff00ff
# Each look at the screen takes weston's screenshot and draws the game's menu to compare it with,
# which in the sanitizer build on a loaded machine takes seconds: the wait for the menu leaves room
# for several looks after the game's own start.
readonly menu_wait_seconds=30
weston_pid=

stop_weston() {
    if [[ -n $weston_pid ]]; then
        kill -TERM "$weston_pid" 2>/dev/null || true
        wait "$weston_pid" 2>/dev/null || true
    fi
}
trap 'stop_weston; stop_accessibility_session; stop_session' EXIT

# Sets x_display to the display weston's XWayland listens on, once it does.
xwayland_display_or_ended() {
    x_display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$session_dir/weston.log")
    [[ -n $x_display ]] || process_ended "$weston_pid"
}

start_weston() {
    # Weston's XWayland binds its socket in the folder an X server makes; a new system has none.
    [[ -d /tmp/.X11-unix ]] || mkdir -m 1777 /tmp/.X11-unix
    cat >"$session_dir/weston.ini" <<EOF
[shell]
background-image=
background-color=0xff$background
panel-position=none
EOF
    weston --backend=headless-backend.so --use-pixman --width="$screen_width" \
        --height="$screen_height" --scale="$scale" --xwayland --debug --socket="$socket" \
        --idle-time=0 --config="$session_dir/weston.ini" --log="$session_dir/weston.log" \
        >"$session_dir/weston.out" 2>&1 &
    weston_pid=$!
    touch "$session_dir/weston.log"
    poll_until "$window_wait_seconds" "weston did not start XWayland" xwayland_display_or_ended
    [[ -n $x_display ]] || fail "weston ended: $(cat "$session_dir/weston.out" "$session_dir/weston.log")"
}

# Takes weston's screenshot and looks for the game's menu in it.
menu_on_screen() {
    local shots=$session_dir/shots
    rm -rf "$shots"
    mkdir "$shots"
    (cd "$shots" && WAYLAND_DISPLAY=$socket weston-screenshooter) >/dev/null 2>&1 || return 1
    QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=$scale "$MENU_ON_SCREEN" "$shots"/*.png "$background" \
        >"$session_dir/comparison.log" 2>&1
}

# The plugin is libqwayland-generic.so and libqwayland-egl.so before Qt 6.10, libqwayland.so since.
compgen -G "$QT_PLATFORM_PLUGINS/libqwayland*.so" >/dev/null || {
    echo "SKIPPED: Qt's Wayland plugin is not installed (tools/deps --tests installs it)"
    exit 77
}
find_python_with_pyatspi

start_session_bus
start_accessibility_bus
start_weston
start_program -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE "WAYLAND_DISPLAY=$socket" "DISPLAY=$x_display"

deadline=$(($(milliseconds_now) + menu_wait_seconds * 1000))
until menu_on_screen; do
    ! has_exited || fail "the game ended before its menu was on the screen"
    (($(milliseconds_now) < deadline)) ||
        fail "the menu is not on weston's screen as the game draws it: $(<"$session_dir/comparison.log")"
    sleep "$poll_interval"
done
cat "$session_dir/comparison.log"

grep -q 'platforms/libqwayland' "/proc/$program_pid/maps" ||
    fail "the game did not load Qt's Wayland plugin"
! grep -q 'platforms/libqxcb' "/proc/$program_pid/maps" || fail "the game loaded Qt's X11 plugin"
x_windows=$(DISPLAY=$x_display xdotool search --pid "$program_pid" 2>/dev/null || true)
[[ -z $x_windows ]] || fail "the game has windows on the XWayland display: $x_windows"

"$python" "$here/../accessibility/screen_reader_client.py" "$program_pid" ||
    fail "the screen reader's client could not play a move"
echo "passed: a Wayland client at scale $scale"
