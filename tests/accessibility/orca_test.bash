#!/usr/bin/env bash
# The program as a blind player hears it: Orca itself, with its settings at their defaults, reads
# the program on an X server, session bus and AT-SPI bus of its own under openbox, in a Russian
# locale made for the test alone, and the client plays a whole game with keys while it listens to
# what Orca says. Speech goes through speech-dispatcher and espeak-ng to ALSA's null device.
# Usage: orca_test.bash [--english] CLIENT [--record] [TRANSCRIPT]
#   --english: a desktop in American English instead, where Orca switches voices by the language
#     of what it reads, interface elements included (a setting of Orca 51 and later, off by
#     default; earlier releases have no such setting);
#   CLIENT: orca_player.py or orca_english_desktop.py in this folder;
#   --record: play on whatever Orca says, only to keep the transcript;
#   TRANSCRIPT: a file to keep what Orca said, key by key.
# Needs: KVADRELKA, the program to run, and a python3 with pyatspi on PATH.
set -euo pipefail
here=$(dirname "$0")
# shellcheck source=../support/x_session.bash
source "$here/../support/x_session.bash"
# shellcheck source=atspi_session.bash
source "$here/atspi_session.bash"

english=false
if [[ ${1:-} == --english ]]; then
    english=true
    shift
fi
(($# >= 1)) || fail "usage: $0 [--english] CLIENT [--record] [TRANSCRIPT]"
client=$1
shift
options=()
if [[ ${1:-} == --record ]]; then
    options+=(--record)
    shift
fi
transcript=${1:-}

readonly speech_wait_seconds=30
speech_pid=

stop_speech() {
    if [[ -n $speech_pid ]]; then
        kill -TERM "$speech_pid" 2>/dev/null || true
        wait "$speech_pid" 2>/dev/null || true
    fi
    stop_accessibility_session
    stop_session
}
trap stop_speech EXIT

# Orca will not start beside another Orca of the same user, and the only way past that, --replace,
# kills every process named orca: a user's own screen reader is left alone and the test skipped.
if pgrep -u "$(id -u)" -x orca >/dev/null; then
    echo "SKIPPED: an Orca of this user is running already; the test starts its own beside none"
    exit 77
fi

# The locale is compiled into the session's folder, so the machine's locales stay as they are; in
# the C locale Orca's English voice would spell every Russian word. Only the client, Orca and the
# program run in it: this shell cannot, as the C library looks for LOCPATH in the environment the
# shell started with (bash 5.3 warns at each locale variable it is given).
desktop_locale=()
make_desktop_locale() {
    local name=ru_RU language=ru
    if $english; then
        name=en_US language=en
    fi
    mkdir "$session_dir/locale"
    localedef -i "$name" -f UTF-8 "$session_dir/locale/$name.UTF-8" >"$session_dir/localedef.log" 2>&1 ||
        fail "localedef could not make $name.UTF-8: $(<"$session_dir/localedef.log")"
    desktop_locale=(-u LC_ALL -u LC_MESSAGES -u LC_CTYPE LOCPATH="$session_dir/locale"
        LANG="$name.UTF-8" LANGUAGE="$language")
}

# A home of its own: Orca's settings at their defaults, and ALSA's default device the null one.
make_private_home() {
    export HOME=$session_dir/home
    mkdir -p "$HOME"
    export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share XDG_CACHE_HOME=$HOME/.cache
    cat >"$HOME/.asoundrc" <<'EOF'
pcm.!default { type null }
ctl.!default { type hw card 0 }
EOF
    export PULSE_SERVER=unix:$session_dir/no-pulse-server
    if $english; then
        # Orca 51 keeps its settings in GSettings, here in a key file of the session's own.
        mkdir -p "$XDG_CONFIG_HOME/glib-2.0/settings"
        printf '[org/gnome/orca/default/speech]\nauto-language-switching-ui=true\n' \
            >"$XDG_CONFIG_HOME/glib-2.0/settings/keyfile"
        export GSETTINGS_BACKEND=keyfile
    fi
}

# speech-dispatcher on a socket of the session's own, started here so that it is stopped by its
# process id; Orca is pointed at it rather than left to start one of its own.
start_speech_dispatcher() {
    local socket=$XDG_RUNTIME_DIR/speechd.sock config=$session_dir/speech-dispatcher
    # Debian's configuration, with sound sent to ALSA: there is no sound server here.
    cp -r /etc/speech-dispatcher "$config"
    printf 'AudioOutputMethod "alsa"\nDefaultModule espeak-ng\n' >>"$config/speechd.conf"
    speech-dispatcher --config-dir "$config" --run-single --timeout 0 --communication-method unix_socket \
        --socket-path "$socket" --pid-file "$session_dir/speechd.pid" \
        --log-dir "$session_dir" >"$session_dir/speechd.log" 2>&1 &
    speech_pid=$!
    poll_until "$speech_wait_seconds" "speech-dispatcher did not start: $(cat "$session_dir/speechd.log")" \
        test -S "$socket"
    export SPEECHD_ADDRESS=unix_socket:$socket
}

find_python_with_pyatspi
make_desktop_locale
make_private_home
start_x_server
start_window_manager openbox --sm-disable
start_session_bus
start_accessibility_bus
start_speech_dispatcher
# The client starts Orca and then the program, so that Orca hears the program from its first window.
# A client that finds this Orca without what it checks says so and ends with 77, for a skipped test.
status=0
env "${desktop_locale[@]}" "$python" "$here/$client" "${options[@]}" "$session_dir" \
    ${transcript:+"$transcript"} || status=$?
if ((status == 77)); then
    exit 77
elif ((status != 0)); then
    echo "--- the end of Orca's log:" >&2
    tail -n 200 "$session_dir/orca.log" >&2 || true
    fail "the client $client failed"
fi
