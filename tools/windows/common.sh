# What the Windows build's scripts share; sourced, never run.
# The cross-built libraries are kept in one cache folder, each in a folder named by the version of
# the Debian source package it is built from, so that a new Debian release builds them anew and an
# unchanged one reuses them.

windows_cache=${XDG_CACHE_HOME:-$HOME/.cache}/kvadrelka/windows
windows_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
windows_toolchain=$windows_root/cmake/mingw-w64-x86_64.cmake
# At most as many compile jobs as the machine has cores, never more than two: the machine is shared.
windows_jobs=$(($(nproc) < 2 ? $(nproc) : 2))

# Installs the cross compilers, Wine, NSIS and the host's Qt tools the cross build of Qt uses.
windows_install_packages() {
    "$windows_root/tools/deps" g++-mingw-w64-x86-64-posix wine wine64 nsis qt6-base-dev-tools \
        dpkg-dev cmake ninja-build "$@"
}

# apt-get source needs a deb-src entry; a fresh Debian has deb entries only. Adds one for every deb
# entry of Debian's own archive, in the format that entry is written in, and reads the package lists
# anew. Does nothing when source packages are already reachable.
windows_enable_source_packages() {
    local name=$1 list=/etc/apt/sources.list.d/kvadrelka-deb-src
    apt-get source --print-uris "$name" >/dev/null 2>&1 && return 0
    local as_root=()
    [[ $(id -u) -eq 0 ]] || as_root=(sudo)
    if [[ -f /etc/apt/sources.list.d/debian.sources ]]; then
        sed 's/^Types:.*/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
            "${as_root[@]}" tee "$list.sources" >/dev/null
    fi
    if [[ -f /etc/apt/sources.list ]] && grep -q '^deb ' /etc/apt/sources.list; then
        sed -n 's/^deb /deb-src /p' /etc/apt/sources.list | "${as_root[@]}" tee "$list.list" >/dev/null
    fi
    "${as_root[@]}" apt-get update
}

# The version of the source package apt-get source would fetch: the one of the archive's binaries.
windows_source_version() {
    apt-get source --print-uris "$1" | sed -n "s/^'[^']*' $1_\([^ ]*\)\.dsc .*/\1/p"
}

# Fetches and unpacks a source package, with Debian's patches applied, into the cache's sources
# folder, and prints the unpacked folder.
windows_unpack_source() {
    local name=$1 version=$2
    local sources=$windows_cache/sources/$name-$version
    if [[ ! -f $sources/.unpacked ]]; then
        rm -rf "$sources"
        mkdir -p "$sources"
        (cd "$sources" && apt-get source --only-source "$name=$version" >&2)
        touch "$sources/.unpacked"
    fi
    find "$sources" -mindepth 1 -maxdepth 1 -type d -print -quit
}
