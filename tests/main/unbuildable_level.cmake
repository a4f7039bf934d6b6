# Runs the game on a copy of its assets whose level 2 names a bottle view the
# game does not have: the level is refused by the catalogue like any broken
# one, with one error naming it, and the bot goes on winning levels instead
# of the game stopping on it.
# Run with -DGLIMO=<game> -DASSETS=<assets folder> -DWORK=<scratch folder>.
include(${CMAKE_CURRENT_LIST_DIR}/unbuildable_level_run.cmake)
set(work "${WORK}/unbuildable_level")
autoplay_with_unbuildable_level(2 2 "${work}")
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
