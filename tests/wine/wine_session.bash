# The Windows program under Wine on a throwaway X server: x_session.bash's server, and a Wine
# prefix of the case's own, copied from the build's (made when the build was configured) so that
# its settings and what is installed into it touch nothing else. Source it instead of
# x_session.bash; everything started here is stopped when the shell exits.
# Needs: WINE, WINESERVER, BUILD_PREFIX (the build's Wine prefix).
# shellcheck source=../support/x_session.bash
source "$(dirname "${BASH_SOURCE[0]}")/../support/x_session.bash"

# shellcheck source=../../cmake/wine_environment.bash
source "$(dirname "${BASH_SOURCE[0]}")/../../cmake/wine_environment.bash"
export WINEPREFIX=$session_dir/prefix
cp -a "$BUILD_PREFIX" "$WINEPREFIX"

# Wine's server and services belong to the prefix: ending the server ends them all.
stop_wine() {
    "$WINESERVER" -k 2>/dev/null || true
    "$WINESERVER" -w 2>/dev/null || true
    stop_session
}
trap stop_wine EXIT

# Wine's DPI, which Windows programs take for the screen's: 96 is 1 ×, 192 is 2 ×.
set_wine_dpi() {
    "$WINE" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f \
        >/dev/null 2>&1 || fail "cannot set Wine's DPI"
}

# Starts the X server and Wine's server and services on it, before the program, which then starts
# as quickly as on Windows, where they always run.
start_wine() {
    start_x_server
    "$WINE" cmd /c exit </dev/null >/dev/null 2>&1 || fail "Wine does not start"
}

# Starts a Windows program (its path, then its arguments) as start_program does.
start_windows_program() {
    "$WINE" "$@" >"$session_dir/program.log" 2>&1 &
    program_pid=$!
}
