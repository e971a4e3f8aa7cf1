# What the Windows build's scripts share; sourced, never run.
# The cross-built libraries are kept in one cache folder, each in a folder named by the version of
# the Debian source package it is built from, so that a new Debian release builds them anew and an
# unchanged one reuses them.

set -o pipefail
shopt -s inherit_errexit

windows_cache=${XDG_CACHE_HOME:-$HOME/.cache}/kvadrelka/windows
windows_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
windows_toolchain=$windows_root/cmake/mingw-w64-x86_64.cmake
windows_jobs=$(nproc)

# The cross-built Qt runs this system's moc, rcc and uic: Qt's build and every build against it are
# told where they are. Prints the CMake options, one a line, once dpkg-dev is installed.
windows_qt_host_options() {
    echo "-DQT_HOST_PATH=/usr"
    echo "-DQT_HOST_PATH_CMAKE_DIR=/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake"
}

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

# Prints where a source package's source, with Debian's patches applied, is unpacked in the cache,
# after fetching it unless an earlier run has; fails when that version cannot be fetched.
# Usage: windows_unpack_source NAME VERSION
windows_unpack_source() {
    local name=$1 version=$2
    local sources=$windows_cache/sources/$name-${version#*:}
    if [[ ! -f $sources/.unpacked ]]; then
        rm -rf "$sources"
        mkdir -p "$sources"
        (cd "$sources" && apt-get source --only-source "$name=$version" >&2) || {
            rm -rf "$sources"
            return 1
        }
        touch "$sources/.unpacked"
    fi
    find "$sources" -mindepth 1 -maxdepth 1 -type d -print -quit
}

# Builds a Debian source package for Windows into a cache folder named by its version, unless an
# earlier run has, and prints that folder. Takes the newest version the package lists offer that
# matches VERSION_PATTERN (a shell pattern), or, when its source cannot be fetched (a mirror may
# carry a security update's binaries and not its source), the newest one that can. BUILDER is the
# command that builds and installs it, called with the source folder, the prefix and the options.
# Usage: windows_build_source_package NAME VERSION_PATTERN BUILDER [OPTION...]
windows_build_source_package() {
    local name=$1 pattern=$2 builder=$3
    shift 3
    windows_enable_source_packages "$name" >&2
    local version versions source_folder prefix
    versions=$(apt-cache showsrc --only-source "$name" | sed -n 's/^Version: //p' | sort -u -V -r)
    for version in $versions; do
        # shellcheck disable=SC2053 # the pattern is a pattern
        [[ $version == $pattern ]] || continue
        prefix=$windows_cache/$name-${version#*:}
        if [[ ! -f $prefix/.built ]]; then
            source_folder=$(windows_unpack_source "$name" "$version") || {
                echo "tools/windows: the source of $name $version cannot be fetched" >&2
                continue
            }
            "$builder" "$source_folder" "$prefix" "$@" >&2
        fi
        echo "$prefix"
        return 0
    done
    echo "tools/windows: no source of $name matching $pattern can be fetched" >&2
    return 1
}

# The folder a build for PREFIX is made in.
windows_build_folder() {
    echo "$windows_cache/build/${1##*/}"
}

# Configures a CMake project for Windows, to be installed into PREFIX; the options follow the two
# folders. A build that was cut short goes on where it stopped.
# Usage: windows_cmake_configure SOURCE_FOLDER PREFIX [CMAKE_OPTION...]
windows_cmake_configure() {
    local source_folder=$1 prefix=$2
    shift 2
    cmake -S "$source_folder" -B "$(windows_build_folder "$prefix")" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$windows_toolchain" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$prefix" "$@"
}

# Marks PREFIX as complete, so later runs use it, and removes its build folder.
windows_finish_install() {
    touch "$1/.built"
    rm -rf "$(windows_build_folder "$1")"
}

# Configures, builds and installs a CMake project for Windows into PREFIX, unless an earlier run
# has; the options follow the two folders.
# Usage: windows_cmake_install SOURCE_FOLDER PREFIX [CMAKE_OPTION...]
windows_cmake_install() {
    local prefix=$2
    [[ -f $prefix/.built ]] && return 0
    windows_cmake_configure "$@"
    cmake --build "$(windows_build_folder "$prefix")" --parallel "$windows_jobs"
    cmake --install "$(windows_build_folder "$prefix")"
    windows_finish_install "$prefix"
}
