# Draws every picture with the tool into OUTPUT and compares the files byte for byte with ASSETS.
file(REMOVE_RECURSE "${OUTPUT}")
execute_process(COMMAND "${TOOL}" "${OUTPUT}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "draw_assets failed: ${status}")
endif()

file(GLOB drawn RELATIVE "${OUTPUT}" "${OUTPUT}/*")
file(GLOB committed RELATIVE "${ASSETS}" "${ASSETS}/*.jpg" "${ASSETS}/*.png")
set(differing "")
foreach(name IN LISTS drawn committed)
    execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${OUTPUT}/${name}" "${ASSETS}/${name}"
                    RESULT_VARIABLE differs OUTPUT_QUIET ERROR_QUIET)
    if(differs)
        list(APPEND differing "${name}")
    endif()
endforeach()
list(REMOVE_DUPLICATES differing)
if(differing)
    message(FATAL_ERROR "assets/ does not hold what draw_assets draws: ${differing}. "
                        "Redraw with the redraw_assets target and commit the result.")
endif()
list(LENGTH drawn count)
message(STATUS "all ${count} pictures match")
