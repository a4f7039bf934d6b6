# Runs the game on a copy of its assets whose level 2 names a bottle view the
# game does not have: the level is refused by the catalogue like any broken
# one, with one error naming it, and the bot goes on winning levels instead
# of the game stopping on it.
# Run with -DGLIMO=<game> -DASSETS=<assets folder> -DWORK=<scratch folder>.
set(work "${WORK}/unbuildable_level")
file(REMOVE_RECURSE "${work}")
file(COPY "${ASSETS}/" DESTINATION "${work}/assets")
set(level "${work}/assets/Levels/Level_2.asset")
file(READ "${level}" text)
string(REGEX REPLACE "\"ViewId\": *0" "\"ViewId\": 9" text "${text}")
file(WRITE "${level}" "${text}")

set(ENV{GLIMO_ASSETS_DIR} "${work}/assets")
set(ENV{SDL_VIDEODRIVER} dummy)
set(ENV{SDL_AUDIODRIVER} dummy)
execute_process(COMMAND $ENV{GLIMO_EMULATOR} "${GLIMO}" --headless --autoplay 2 --data-dir "${work}/data" RESULT_VARIABLE result
                OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 150)
string(REGEX MATCHALL "[^\n]*Level 2 cannot be loaded from Levels/Level_2.asset[^\n]*" reports "${errors}")
list(LENGTH reports count)
if(NOT result EQUAL 0 OR NOT output MATCHES "autoplay: 2 won" OR count EQUAL 0
   OR NOT errors MATCHES "Bottles\\[0\\]\\.ViewId 9 names no bottle view")
  string(LENGTH "${errors}" length)
  math(EXPR from "${length} - 3000")
  if(from LESS 0)
    set(from 0)
  endif()
  string(SUBSTRING "${errors}" ${from} -1 tail)
  message(FATAL_ERROR "the game did not play past a level it cannot build (exit ${result}):\n${output}\n${tail}")
endif()
file(REMOVE_RECURSE "${work}")
