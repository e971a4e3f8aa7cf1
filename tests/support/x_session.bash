# A throwaway X server with the program on it, for the tests, the benchmarks and the screenshots
# that run the real program. Source it, then call start_x_server (and start_window_manager, for a
# case that wants one) and start_program; everything started here is stopped when the shell exits.
# Needs: KVADRELKA, the program to run.
# shellcheck disable=SC2034 # the window's figures set here are read by the cases

# The screen's size; a case may choose another before it calls start_x_server.
screen_width=1280
screen_height=1024
readonly window_wait_seconds=10
readonly poll_interval=0.05

session_dir=$(mktemp -d)
xvfb_pid=
window_manager_pid=
map_log_pid=
program_pid=

stop_session() {
    if [[ -n $program_pid ]] && kill -0 "$program_pid" 2>/dev/null; then
        kill -KILL "$program_pid" 2>/dev/null || true
        wait "$program_pid" 2>/dev/null || true
    fi
    if [[ -n $map_log_pid ]]; then
        kill -TERM "$map_log_pid" 2>/dev/null || true
        wait "$map_log_pid" 2>/dev/null || true
    fi
    if [[ -n $window_manager_pid ]]; then
        kill -TERM "$window_manager_pid" 2>/dev/null || true
        wait "$window_manager_pid" 2>/dev/null || true
    fi
    if [[ -n $xvfb_pid ]]; then
        kill -TERM "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$session_dir"
}
trap stop_session EXIT

fail() {
    echo "FAILED: $*" >&2
    local log
    for log in program window_manager maps xvfb; do
        if [[ -s $session_dir/$log.log ]]; then
            echo "--- $log output:" >&2
            cat "$session_dir/$log.log" >&2
        fi
    done
    exit 1
}

milliseconds_now() {
    local microseconds=${EPOCHREALTIME/./}
    echo $((microseconds / 1000))
}

# Polls a command until it succeeds; fails the case with the message after the given seconds.
poll_until() {
    local seconds=$1 message=$2
    shift 2
    local deadline=$(($(milliseconds_now) + seconds * 1000))
    until "$@"; do
        (($(milliseconds_now) < deadline)) || fail "$message"
        sleep "$poll_interval"
    done
}

# Xvfb picks a free display itself and writes its number once it accepts clients. An X server
# starting elsewhere at the same moment can take the display it chose, and it then gives up: it is
# started again, up to three times. By default an X server resets itself whenever its last client
# leaves and turns away whoever connects meanwhile: a case's first xdotool poll, ending just as the
# program connects, would then refuse the program. -noreset keeps the server as it is.
start_x_server() {
    local display_file=$session_dir/display attempt
    for attempt in 1 2 3; do
        : >"$display_file"
        Xvfb -displayfd 3 -screen 0 "${screen_width}x${screen_height}x24" -nolisten tcp -noreset \
            3>"$display_file" 2>"$session_dir/xvfb.log" &
        xvfb_pid=$!
        poll_until "$window_wait_seconds" "Xvfb did not start" x_server_ready_or_ended
        if grep -q . "$display_file"; then
            DISPLAY=":$(<"$display_file")"
            export DISPLAY
            unset WAYLAND_DISPLAY
            export QT_QPA_PLATFORM=xcb
            return
        fi
        wait "$xvfb_pid" || true
        xvfb_pid=
        echo "Xvfb ended before it took a display (attempt $attempt): $(<"$session_dir/xvfb.log")"
    done
    fail "Xvfb did not start"
}

x_server_ready_or_ended() {
    grep -q . "$session_dir/display" || process_ended "$xvfb_pid"
}

# Starts a window manager (its command and arguments) with settings of its own rather than the
# user's, and waits until it manages windows: until it names its check window on the root window
# and lists what it supports there, as the desktop conventions ask.
start_window_manager() {
    XDG_CONFIG_HOME=$session_dir/config XDG_CACHE_HOME=$session_dir/cache \
        "$@" >"$session_dir/window_manager.log" 2>&1 &
    window_manager_pid=$!
    poll_until "$window_wait_seconds" "the window manager $1 did not start" \
        window_manager_ready_or_ended
    process_ended "$window_manager_pid" && fail "the window manager $1 ended at its start"
    return 0
}

window_manager_ready_or_ended() {
    local announced
    announced=$(xprop -root _NET_SUPPORTING_WM_CHECK _NET_SUPPORTED)
    { grep -q '^_NET_SUPPORTING_WM_CHECK(WINDOW): window id' <<<"$announced" &&
        grep -q '^_NET_SUPPORTED(ATOM) = ' <<<"$announced"; } || process_ended "$window_manager_pid"
}

# Starts MAP_LOG, which writes a line to $window_maps for every window mapped from then on (see
# map_log.cpp), and waits until it watches.
window_maps=$session_dir/maps.log
start_map_log() {
    "$MAP_LOG" >"$window_maps" 2>&1 &
    map_log_pid=$!
    poll_until "$window_wait_seconds" "the map log did not start" map_log_ready_or_ended
    grep -qx watching "$window_maps" || fail "the map log did not start: $(<"$window_maps")"
}

map_log_ready_or_ended() {
    grep -q . "$window_maps" || process_ended "$map_log_pid"
}

# Arguments, if any, change the program's environment as env(1) takes them ("-u HOME", "LANG=C").
start_program() {
    env "$@" "$KVADRELKA" >"$session_dir/program.log" 2>&1 &
    program_pid=$!
}

# The program's mapped top-level windows, one id a line.
visible_windows() {
    xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null || true
}

window_title() {
    LC_ALL=C.UTF-8 xprop -id "$1" -notype _NET_WM_NAME |
        sed -n 's/^_NET_WM_NAME = "\(.*\)"$/\1/p'
}

# The class half of WM_CLASS, the name a launcher matches against StartupWMClass.
window_class() {
    xprop -id "$1" -notype WM_CLASS | sed -n 's/^WM_CLASS = ".*", "\(.*\)"$/\1/p'
}

# Sets window_left, window_top, window_width and window_height.
read_geometry() {
    local info
    info=$(xwininfo -id "$1")
    window_left=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info")
    window_top=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info")
    window_width=$(sed -n 's/^ *Width: *//p' <<<"$info")
    window_height=$(sed -n 's/^ *Height: *//p' <<<"$info")
}

has_window_titled() {
    local id
    for id in $(visible_windows); do
        [[ $(window_title "$id") == "$1" ]] && return 0
    done
    return 1
}

# Sets window to the id of the program's one mapped window once it is titled as given. Returns 1,
# with the program's log kept, when the program ended first.
wait_for_window() {
    local title=$1
    poll_until "$window_wait_seconds" "no window titled '$title' within ${window_wait_seconds} s" \
        has_window_titled_or_ended "$title"
    has_window_titled "$title" || return 1
    window=$(visible_windows)
    [[ $(wc -l <<<"$window") -eq 1 ]] || fail "more than one window is shown: $window"
}

has_window_titled_or_ended() {
    has_window_titled "$1" || has_exited
}

# A start that ended having said nothing but that it could not connect is tried once more, and the
# log says so: a server that turned a client away would be the server's fault, not the program's
# (see start_x_server for the one cause known). Anything else fails the case.
refused_by_x_server() {
    local log=$session_dir/program.log
    [[ $(wc -l <"$log") -eq 1 ]] && grep -qF "cannot connect to the window system" "$log"
}

retry_only_if_refused() {
    refused_by_x_server || fail "the program ended before its window was shown"
    echo "the X server refused the program's connection; starting it once more: $(<"$session_dir/program.log")"
}

# Starts the program as start_program does and waits for its window titled as given (see
# wait_for_window), trying once more when the X server refused the first start.
start_program_showing() {
    local title=$1
    shift
    start_program "$@"
    wait_for_window "$title" && return
    wait "$program_pid" || true
    program_pid=
    retry_only_if_refused
    start_program "$@"
    wait_for_window "$title" || fail "the program ended before its window was shown"
}

# Runs a command to its end with its output in the program's log, once more when the X server
# refused its first connection. Returns the command's status.
run_to_end() {
    "$@" >"$session_dir/program.log" 2>&1 && return
    refused_by_x_server || return 1
    retry_only_if_refused
    "$@" >"$session_dir/program.log" 2>&1
}

# Clicks the left button at (x, y) inside the window, as a player would.
click_at() {
    xdotool mousemove --sync --window "$1" "$2" "$3" click 1
}

# True once the process has ended, waited for or not.
process_ended() {
    local state
    # A process reaped between two looks leaves no stat file behind: it has ended all the same.
    { read -r _ _ state _ <"/proc/$1/stat"; } 2>/dev/null || return 0
    [[ $state == Z ]]
}

has_exited() {
    process_ended "$program_pid"
}

# Waits for the program to end and checks its exit status.
expect_exit_status() {
    local expected=$1 seconds=$2 status=0
    poll_until "$seconds" "the program still runs after ${seconds} s" has_exited
    wait "$program_pid" || status=$?
    program_pid=
    ((status == expected)) || fail "the program ended with status $status, expected $expected"
}
