# The Debian package: `cpack -G DEB` in the build folder packs what `cmake --install` installs
# under /usr into kvadrelka_<version>_<architecture>.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${KVADRELKA_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
    "Fifteen numbered tiles and one empty cell on a 4 × 4 board. Pick one of five\n"
    "difficulty levels in the menu, watch the board being scrambled, then click\n"
    "tiles next to the empty cell until they stand in order again. Moves, a clock\n"
    "and a scrolling banner run along the bottom of the game window.\n"
    "All texts are Russian.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${KVADRELKA_HOMEPAGE}")
# The libraries the program links come from dpkg-shlibdeps (Qt's X11 platform plugin comes with
# its GUI library); the font the windows' Arial and MS Sans Serif stand for is loaded by name and
# does not show in the binary.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The Liberation fonts 2.x are fonts-liberation2 on Debian 12; Debian 13 moved them into
# fonts-liberation and keeps fonts-liberation2 as an empty transitional package. The package
# depends on the one that holds them on the release that builds it.
set(KVADRELKA_FONT_PACKAGE fonts-liberation)
execute_process(COMMAND dpkg-query --listfiles fonts-liberation2
                OUTPUT_VARIABLE liberation2_files ERROR_QUIET)
if(liberation2_files MATCHES "/LiberationSans-Regular\\.ttf")
    set(KVADRELKA_FONT_PACKAGE fonts-liberation2)
endif()
set(CPACK_DEBIAN_PACKAGE_DEPENDS ${KVADRELKA_FONT_PACKAGE})
# In a Wayland session the game runs as a Wayland client through Qt's Wayland platform plugin;
# without it, it still runs through XWayland. Debian 12 and 13 ship the plugin in qt6-wayland; Qt
# 6.10 moved the Wayland client into its base and Debian with it, into libqt6waylandclient6, which
# Qt's development package pulls in. The package recommends the one that holds the plugin on the
# release that builds it; where none is installed, as on Debian 12 and 13 without the tests'
# packages, that is qt6-wayland. Qt's translations put the leaving question's buttons in the
# user's language; without them they are English.
set(KVADRELKA_WAYLAND_PLUGIN_PACKAGE qt6-wayland)
execute_process(COMMAND dpkg-query --search "*/qt6/plugins/platforms/libqwayland*.so"
                OUTPUT_VARIABLE wayland_plugin_owners ERROR_QUIET)
if(wayland_plugin_owners MATCHES "^([^:,]+)")
    set(KVADRELKA_WAYLAND_PLUGIN_PACKAGE ${CMAKE_MATCH_1})
endif()
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "${KVADRELKA_WAYLAND_PLUGIN_PACKAGE}, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
