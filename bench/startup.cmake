# The start-up benchmark: bench/startup runs startup_timer on the game and on startup_minimal,
# the smallest Qt Widgets program showing the same picture, and prints the figures side by side.
find_package(PkgConfig REQUIRED)
pkg_check_modules(XCB_DAMAGE REQUIRED IMPORTED_TARGET xcb xcb-damage)

add_executable(startup_timer ${CMAKE_CURRENT_LIST_DIR}/startup_timer.cpp)
target_link_libraries(startup_timer PRIVATE PkgConfig::XCB_DAMAGE)
kvadrelka_strict(startup_timer)

add_executable(startup_minimal ${CMAKE_CURRENT_LIST_DIR}/startup_minimal.cpp)
target_link_libraries(startup_minimal PRIVATE Qt6::Widgets)
qt_add_resources(startup_minimal startup_picture PREFIX "/" BASE ${PROJECT_SOURCE_DIR}/assets
                 FILES ${PROJECT_SOURCE_DIR}/assets/menu.jpg ${PROJECT_SOURCE_DIR}/assets/menu@2x.jpg)
kvadrelka_strict(startup_minimal)
