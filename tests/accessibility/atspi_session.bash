# A private session bus and the AT-SPI bus with accessibility enabled, for programs on the X
# server of x_session.bash: source that first, then this, then call start_session_bus and
# start_accessibility_bus. Everything started here is stopped by process id when the shell exits.
# shellcheck disable=SC2154 # session_dir, poll_until and fail come from x_session.bash

readonly bus_wait_seconds=30
session_bus_pid=
atspi_pids=()

# The AT-SPI processes run under the session bus, not under this shell: they are found by the
# ids the buses report and stopped by those ids, the buses last.
stop_accessibility_session() {
    local pid
    for pid in "${atspi_pids[@]}" $session_bus_pid; do
        kill -TERM "$pid" 2>/dev/null || true
    done
    for pid in "${atspi_pids[@]}" $session_bus_pid; do
        local waited=0
        while kill -0 "$pid" 2>/dev/null && ((waited < 50)); do
            sleep 0.1
            waited=$((waited + 1))
        done
        ! kill -0 "$pid" 2>/dev/null || kill -KILL "$pid" 2>/dev/null || true
    done
    [[ -z $session_bus_pid ]] || wait "$session_bus_pid" 2>/dev/null || true
}
trap 'stop_accessibility_session; stop_session' EXIT

# The id of the process that owns a name on a bus (--session, or --bus=ADDRESS); empty if none.
bus_name_owner_pid() {
    local bus=$1 name=$2
    dbus-send "$bus" --print-reply=literal --dest=org.freedesktop.DBus \
        /org/freedesktop/DBus org.freedesktop.DBus.GetConnectionUnixProcessID \
        "string:$name" 2>/dev/null | awk '{print $2}' || true
}

# Qt and the AT-SPI daemons keep their sockets in the runtime folder; a private one is left behind
# by nobody.
start_session_bus() {
    export XDG_RUNTIME_DIR=$session_dir/runtime
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    local address_file=$session_dir/bus_address
    dbus-daemon --session --nofork --nopidfile --print-address=3 \
        3>"$address_file" 2>"$session_dir/bus.log" &
    session_bus_pid=$!
    poll_until "$bus_wait_seconds" "the session bus did not start" grep -q . "$address_file"
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$address_file")
    export DBUS_SESSION_BUS_ADDRESS
}

# Setting the switch starts the AT-SPI bus launcher through the session bus; asking it for its
# bus starts the registry daemon there.
start_accessibility_bus() {
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled \
        variant:boolean:true >/dev/null
    local launcher
    launcher=$(bus_name_owner_pid --session org.a11y.Bus)
    [[ -n $launcher ]] || fail "the AT-SPI bus launcher did not start"
    atspi_pids+=("$launcher")
    local address
    address=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress | tr -d ' ')
    [[ -n $address ]] || fail "the AT-SPI bus has no address"
    # The launcher's own bus daemon is its child.
    local child
    for child in $(ps -o pid= --ppid "$launcher"); do
        atspi_pids+=("$child")
    done
    dbus-send --bus="$address" --print-reply --dest=org.a11y.atspi.Registry \
        /org/a11y/atspi/accessible/root org.freedesktop.DBus.Peer.Ping >/dev/null ||
        fail "the AT-SPI registry did not answer"
    local registry
    registry=$(bus_name_owner_pid "--bus=$address" org.a11y.atspi.Registry)
    [[ -n $registry ]] || fail "the AT-SPI registry daemon did not start"
    atspi_pids+=("$registry")
}

# Sets python to the first python3 on PATH that has pyatspi, or ends the test as skipped. Debian's
# pyatspi is installed for the system's own python3, which another python3 earlier on PATH lacks.
find_python_with_pyatspi() {
    for python in $(type -ap python3); do
        "$python" -c 'import pyatspi' 2>/dev/null && return
    done
    echo "SKIPPED: no python3 on PATH has pyatspi (tools/deps --tests installs it)"
    exit 77
}
