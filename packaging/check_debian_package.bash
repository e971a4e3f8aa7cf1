#!/usr/bin/env bash
# Builds the Debian package from the build folder and checks it as Debian would: lintian finds no
# error and no warning, the package holds the program and everything the desktop needs, depends on
# the packages of every library the program loads, and holds exactly what `cmake --install` installs.
# Needs: CPACK, BUILD_DIR, WORK_DIR, PACKAGE, VERSION, MAINTAINER, APP_ID, BINARY, GAMES_DIR,
#        ICON_SIZES (space-separated).
set -euo pipefail
readonly package_prefix=/usr

failures=()
fail() { failures+=("$*"); }

rm -rf "$WORK_DIR"
mkdir -p "$WORK_DIR"
if ! "$CPACK" -G DEB --config "$BUILD_DIR/CPackConfig.cmake" -B "$WORK_DIR" >"$WORK_DIR/cpack.log" 2>&1; then
    cat "$WORK_DIR/cpack.log" >&2
    echo "FAILED: cpack could not build the package" >&2
    exit 1
fi
debs=("$WORK_DIR"/*.deb)
if ((${#debs[@]} != 1)); then
    echo "FAILED: cpack made ${#debs[@]} packages: ${debs[*]}" >&2
    exit 1
fi
deb=${debs[0]}
architecture=$(dpkg --print-architecture)
[[ $(basename "$deb") == "${PACKAGE}_${VERSION}_${architecture}.deb" ]] ||
    fail "the package is named $(basename "$deb")"

# Information tags are advice; any error or warning fails.
if ! lintian --fail-on error,warning --tag-display-limit 0 "$deb"; then
    fail "lintian reports errors or warnings (above)"
fi

field() { dpkg-deb --field "$deb" "$1"; }
[[ $(field Package) == "$PACKAGE" ]] || fail "Package: $(field Package)"
[[ $(field Version) == "$VERSION" ]] || fail "Version: $(field Version)"
[[ $(field Section) == games ]] || fail "Section: $(field Section)"
[[ $(field Maintainer) == "$MAINTAINER" ]] || fail "Maintainer: $(field Maintainer)"

# Every path the package holds that is not a folder, without the leading ".".
dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sed 's|^\.||' | sort >"$WORK_DIR/package.list"
contains() { grep -qxF -- "$1" "$WORK_DIR/package.list"; }
program=$package_prefix/$GAMES_DIR/$BINARY
expected=(
    "$program"
    "$package_prefix/share/applications/$APP_ID.desktop"
    "$package_prefix/share/metainfo/$APP_ID.metainfo.xml"
    "$package_prefix/share/man/man6/$BINARY.6.gz"
    "$package_prefix/share/man/ru/man6/$BINARY.6.gz"
)
for side in $ICON_SIZES; do
    expected+=("$package_prefix/share/icons/hicolor/${side}x${side}/apps/$APP_ID.png")
done
for path in "${expected[@]}"; do
    contains "$path" || fail "the package lacks $path"
done

root=$WORK_DIR/root
dpkg-deb --extract "$deb" "$root"
[[ -x $root$program ]] || fail "$program is not executable"
exec_line=$(sed -n 's/^Exec=//p' "$root$package_prefix/share/applications/$APP_ID.desktop")
[[ $exec_line == "$program" ]] || fail "the desktop entry starts '$exec_line', not $program"

# The package must pull in whatever provides each library the program names, and what it loads by
# name: the X11 platform plugin of Qt and the font that stands in for the windows' fonts.
depends=$(field Depends)
# One package name a line, alternatives included, without versions.
package_names() { tr ',|' '\n\n' <<<"$1" | sed 's/(.*)//; s/:.*//; s/ //g'; }
depended=$(package_names "$depends")
depends_on_owner() {
    local owner
    for owner in $(dpkg --search "$1" 2>/dev/null | sed 's/: .*//; s/, / /g; s/:[a-z0-9]*//g'); do
        grep -qxF -- "$owner" <<<"$depended" && return 0
    done
    return 1
}
needed=$(readelf --dynamic "$root$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]$/\1/p')
[[ -n $needed ]] || fail "readelf finds no library the program needs"
for library in $needed platforms/libqxcb.so LiberationSans-Regular.ttf; do
    depends_on_owner "*/$library" || fail "Depends names no package that holds $library: $depends"
done
# Qt's Wayland platform plugin, which makes the game a Wayland client in a Wayland session, is
# recommended: before Qt 6.10 its forms are libqwayland-generic.so and libqwayland-egl.so, since
# then libqwayland.so.
recommends=$(field Recommends)
wayland_plugin_owners=$(dpkg --search '*/qt6/plugins/platforms/libqwayland*.so' 2>/dev/null |
    sed 's/: .*//; s/, /\n/g; s/:[a-z0-9]*//g' | sort -u || true)
[[ -n $wayland_plugin_owners ]] || fail "no installed package holds Qt's Wayland plugin"
for owner in $wayland_plugin_owners; do
    package_names "$recommends" | grep -qxF -- "$owner" ||
        fail "Recommends does not name $owner, which holds Qt's Wayland plugin: $recommends"
done

# The package holds what an install into a prefix holds, no more and no less.
install_prefix=$WORK_DIR/prefix
cmake --install "$BUILD_DIR" --prefix "$install_prefix" >/dev/null
(cd "$install_prefix" && find . ! -type d | sed "s|^\.|$package_prefix|" | sort) >"$WORK_DIR/install.list"
if ! difference=$(diff "$WORK_DIR/install.list" "$WORK_DIR/package.list"); then
    fail "the package's files differ from an install's (< install only, > package only):"$'\n'"$difference"
fi

if ((${#failures[@]})); then
    echo "FAILED: $deb:" >&2
    printf '  %s\n' "${failures[@]}" >&2
    exit 1
fi
echo "$deb: lintian clean, $(wc -l <"$WORK_DIR/package.list") files as installed"
echo "Depends: $depends"
echo "Recommends: $recommends"
