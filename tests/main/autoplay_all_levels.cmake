# The bot plays every built-in level through the lobby, by taps, on a fresh
# data folder and wins each one.
# Run with -DGLIMO=<game> -DASSETS=<its assets folder> -DWORK=<scratch folder>.
include(${CMAKE_CURRENT_LIST_DIR}/output_tail.cmake)
file(GLOB levels "${ASSETS}/Levels/Level_*.asset")
list(LENGTH levels LEVELS)
set(data "${WORK}/autoplay_all_levels")
file(REMOVE_RECURSE "${data}")
set(ENV{SDL_VIDEODRIVER} dummy)
set(ENV{SDL_AUDIODRIVER} dummy)

# A level takes some 1,200 frames on average; a bot that stalls ends at the
# frame cap instead of running into the time limit.
math(EXPR frames "${LEVELS} * 2500")
execute_process(COMMAND "${GLIMO}" --headless --frames ${frames} --autoplay ${LEVELS} --data-dir "${data}"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 900)
math(EXPR next "${LEVELS} + 1")
if(NOT result EQUAL 0 OR NOT output MATCHES "autoplay: ${LEVELS} won, level ${next},")
  output_tail("${errors}" tail)
  message(FATAL_ERROR "the bot did not win all ${LEVELS} levels (exit ${result}):\n${output}\n${tail}")
endif()
string(REGEX MATCH "autoplay: [^\n]*" line "${output}")
message(STATUS "${line}")
file(REMOVE_RECURSE "${data}")
