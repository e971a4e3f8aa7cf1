# Draws every picture with the tool into OUTPUT, then compares them by their decoded pixels with
# the committed ones in ASSETS (CHECKER prints what differs, where and by how much). RUNNER, when
# given, runs both: Wine, for a Windows build made on Linux.
file(REMOVE_RECURSE "${OUTPUT}")
execute_process(COMMAND ${RUNNER} "${TOOL}" "${OUTPUT}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "draw_assets failed: ${status}")
endif()
execute_process(COMMAND ${RUNNER} "${CHECKER}" "${OUTPUT}" "${ASSETS}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "assets/ does not hold what draw_assets draws")
endif()
