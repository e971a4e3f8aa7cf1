# Installs the build into a fresh prefix and checks that the installed pieces find one another:
# the entry starts the installed program by its full path, names the installed icon and is the one
# the metadata launches, its screenshots are PNG files of the sources, and every icon really has the
# size of the folder it sits in.
# Run by ctest as: cmake -DBUILD_DIR=... -DPREFIX=... -DBIN_DIR=... -DDATA_DIR=... -DAPP_ID=...
#                        -DBINARY=... -DICON_SIZES=... -DSOURCE_DIR=... -DHOMEPAGE=...
#                        -P check_install.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${status}")
endif()

set(failures "")
macro(fail message)
    string(APPEND failures "\n  ${message}")
endmacro()

function(desktop_key file key out)
    file(STRINGS ${file} lines REGEX "^${key}=")
    string(REGEX REPLACE "^${key}=" "" value "${lines}")
    set(${out} "${value}" PARENT_SCOPE)
endfunction()

# Width and height stand big-endian at bytes 16 to 23 of a PNG file, in its IHDR chunk.
function(png_size file out)
    file(READ ${file} signature LIMIT 8 HEX)
    if(NOT signature STREQUAL "89504e470d0a1a0a")
        set(${out} "not a PNG" PARENT_SCOPE)
        return()
    endif()
    file(READ ${file} header OFFSET 16 LIMIT 8 HEX)
    string(SUBSTRING ${header} 0 8 width_hex)
    string(SUBSTRING ${header} 8 8 height_hex)
    math(EXPR width "0x${width_hex}")
    math(EXPR height "0x${height_hex}")
    set(${out} "${width}x${height}" PARENT_SCOPE)
endfunction()

# The installed program itself: without a display it must run, say why it cannot start, and stop.
set(program ${PREFIX}/${BIN_DIR}/${BINARY})
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
            ${program}
    RESULT_VARIABLE program_status ERROR_VARIABLE program_error OUTPUT_QUIET)
if(NOT program_status EQUAL 1 OR NOT program_error MATCHES "^${BINARY}: ")
    fail("${program} without a display: status ${program_status}, said '${program_error}'")
endif()

set(desktop_entry ${PREFIX}/${DATA_DIR}/applications/${APP_ID}.desktop)
if(EXISTS ${desktop_entry})
    desktop_key(${desktop_entry} Exec exec)
    desktop_key(${desktop_entry} Icon icon)
    # The entry names the program by its full path under the prefix it was installed to.
    if(NOT exec STREQUAL program OR NOT EXISTS ${exec})
        fail("Exec=${exec}, but the program is installed as ${program}")
    endif()
    if(NOT icon STREQUAL APP_ID)
        fail("Icon=${icon}, but the icons are installed as ${APP_ID}")
    endif()
else()
    fail("no desktop entry at ${desktop_entry}")
endif()

set(metainfo ${PREFIX}/${DATA_DIR}/metainfo/${APP_ID}.metainfo.xml)
if(EXISTS ${metainfo})
    file(READ ${metainfo} metadata)
    string(FIND "${metadata}" "<launchable type=\"desktop-id\">${APP_ID}.desktop</launchable>"
           launchable)
    if(launchable EQUAL -1)
        fail("${metainfo} does not launch ${APP_ID}.desktop")
    endif()
    # The screenshots are the README's, published under the home page as they lie in the sources.
    string(REGEX MATCHALL "<image[^>]*>[^<]*</image>" images "${metadata}")
    if(NOT images)
        fail("${metainfo} shows no screenshot")
    endif()
    foreach(image ${images})
        string(REGEX REPLACE "<image[^>]*>([^<]*)</image>" "\\1" url "${image}")
        string(FIND "${url}" "${HOMEPAGE}" at)
        string(LENGTH "${HOMEPAGE}" homepage_length)
        string(SUBSTRING "${url}" ${homepage_length} -1 source_path)
        if(NOT at EQUAL 0 OR NOT EXISTS ${SOURCE_DIR}/${source_path})
            fail("screenshot ${url} is not a file of the sources under ${HOMEPAGE}")
        else()
            png_size(${SOURCE_DIR}/${source_path} screenshot_size)
            if(screenshot_size STREQUAL "not a PNG")
                fail("screenshot ${source_path} is not a PNG")
            endif()
        endif()
    endforeach()
else()
    fail("no AppStream metadata at ${metainfo}")
endif()

foreach(side ${ICON_SIZES})
    set(icon_file ${PREFIX}/${DATA_DIR}/icons/hicolor/${side}x${side}/apps/${APP_ID}.png)
    if(EXISTS ${icon_file})
        png_size(${icon_file} actual)
        if(NOT actual STREQUAL "${side}x${side}")
            fail("${icon_file} is ${actual}")
        endif()
    else()
        fail("no icon at ${icon_file}")
    endif()
endforeach()

if(failures)
    message(FATAL_ERROR "the installed tree in ${PREFIX} is wrong:${failures}")
endif()
message(STATUS "the installed tree in ${PREFIX} is complete")
