# A Windows build cross-built on Linux runs its programs under Wine: the tests through ctest, and
# GoogleTest's listing of them. Every run goes through run_under_wine, made here, in a Wine prefix
# of the build's own, made here too, with the settings of wine_environment.bash.

find_program(KVADRELKA_WINE NAMES wine wine64 REQUIRED)
get_filename_component(wine_folder ${KVADRELKA_WINE} DIRECTORY)
find_program(KVADRELKA_WINEBOOT wineboot HINTS ${wine_folder} REQUIRED)
find_program(KVADRELKA_WINESERVER NAMES wineserver wineserver64 HINTS ${wine_folder}
             PATHS /usr/lib/wine REQUIRED)

# Wine sees the Linux file system as drive Z:.
set(wine_dll_path "")
foreach(folder ${windows_dll_folders})
    string(REPLACE "/" "\\" folder "Z:${folder}")
    list(APPEND wine_dll_path ${folder})
endforeach()

# Qt's offscreen platform, which the window tests use, reads the fonts of one folder on Windows,
# not the system's: the folder of the fonts the windows' texts are drawn in on Linux.
find_file(KVADRELKA_TEST_FONT LiberationSans-Regular.ttf
          PATHS /usr/share/fonts/truetype PATH_SUFFIXES liberation2 liberation
          NO_CMAKE_FIND_ROOT_PATH REQUIRED)
get_filename_component(test_font_folder ${KVADRELKA_TEST_FONT} DIRECTORY)
string(REPLACE "/" "\\" wine_test_font_folder "Z:${test_font_folder}")

set(wine ${KVADRELKA_WINE})
set(wine_boot ${KVADRELKA_WINEBOOT})
set(wine_server ${KVADRELKA_WINESERVER})
set(wine_prefix ${PROJECT_BINARY_DIR}/wine-prefix)
set(wine_environment ${CMAKE_CURRENT_LIST_DIR}/wine_environment.bash)
configure_file(${CMAKE_CURRENT_LIST_DIR}/run_under_wine.in ${PROJECT_BINARY_DIR}/run_under_wine
               @ONLY FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
               GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_BINARY_DIR}/run_under_wine)
# Wine's first start, which makes the prefix, takes longer than a test's time limit.
execute_process(COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} COMMAND_ERROR_IS_FATAL ANY)
# The tests are listed when ctest runs, not as they are built: building needs no Wine.
set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)
