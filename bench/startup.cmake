# The start-up benchmark: bench/startup runs startup_timer on the game, on startup_yardstick (a
# plain Qt program showing what the game's first frame shows) and on two peer games, and prints
# the figures side by side.
find_package(PkgConfig REQUIRED)
pkg_check_modules(XCB_DAMAGE REQUIRED IMPORTED_TARGET xcb xcb-damage)

add_executable(startup_timer ${CMAKE_CURRENT_LIST_DIR}/startup_timer.cpp)
target_link_libraries(startup_timer PRIVATE PkgConfig::XCB_DAMAGE)
kvadrelka_strict(startup_timer)

# The same picture files as the game's, and its credit line from the product header the engine's
# build makes; nothing else of ours.
add_executable(startup_yardstick ${CMAKE_CURRENT_LIST_DIR}/startup_yardstick.cpp)
target_link_libraries(startup_yardstick PRIVATE Qt6::Widgets)
target_include_directories(startup_yardstick
                           PRIVATE $<TARGET_PROPERTY:engine,INTERFACE_INCLUDE_DIRECTORIES>)
qt_add_resources(startup_yardstick startup_picture PREFIX "/" BASE ${PROJECT_SOURCE_DIR}/assets
                 FILES ${PROJECT_SOURCE_DIR}/assets/menu.jpg ${PROJECT_SOURCE_DIR}/assets/menu@2x.jpg)
kvadrelka_strict(startup_yardstick)
