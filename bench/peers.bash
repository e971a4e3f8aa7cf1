# The peer games bench/startup measures the game against: two 4 × 4 sliding-tile puzzles that
# Debian ships, both on GTK 3, each started as installed. Source it.
# shellcheck disable=SC2034 # read by bench/startup

# dbus-daemon gives the run its session bus.
readonly peer_packages=(gnome-taquin sgt-puzzles dbus-daemon)
readonly peer_names=(gnome-taquin sgt-fifteen)
declare -Ar peer_programs=(
    [gnome-taquin]=/usr/games/gnome-taquin
    [sgt-fifteen]=/usr/games/sgt-fifteen
)

# A desktop session offers a session bus, and GTK programs look for one: GNOME Taquin is a D-Bus
# application and its settings live in dconf, which it reaches over that bus. One bus of the run's
# own, started here, serves every program measured, the game's included. Settings stay in memory,
# so every start sees the defaults and nothing is written into the user's own.
# Takes the file for the bus's address and one for what it and the services it starts print.
# Sets session_bus_pid; the caller ends it.
start_session_bus() {
    local address_file=$1 log=$2
    dbus-daemon --session --nofork --print-address=3 3>"$address_file" >"$log" 2>&1 &
    session_bus_pid=$!
    local _
    for _ in $(seq 100); do
        [[ -s $address_file ]] && break
        sleep 0.1
    done
    [[ -s $address_file ]] || {
        echo "startup: the session bus did not start" >&2
        exit 1
    }
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$address_file")
    export DBUS_SESSION_BUS_ADDRESS GSETTINGS_BACKEND=memory
}
