# Draws every picture with the tool into OUTPUT, then compares them by their decoded pixels with
# the committed ones in ASSETS (CHECKER prints what differs, where and by how much).
file(REMOVE_RECURSE "${OUTPUT}")
execute_process(COMMAND "${TOOL}" "${OUTPUT}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "draw_assets failed: ${status}")
endif()
execute_process(COMMAND "${CHECKER}" "${OUTPUT}" "${ASSETS}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "assets/ does not hold what draw_assets draws")
endif()
