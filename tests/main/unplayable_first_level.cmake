# Runs the game on a copy of its assets whose level 1 names a bottle view the
# game does not have: the catalogue refuses it, the first-level tutorial
# (whose steps are for level 1's bottles) is left out with a warning, and the
# bot wins the levels played in its place instead of sitting on the tutorial.
# Run with -DGLIMO=<game> -DASSETS=<assets folder> -DWORK=<scratch folder>.
include(${CMAKE_CURRENT_LIST_DIR}/output_tail.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/unbuildable_level_run.cmake)
set(work "${WORK}/unplayable_first_level")
autoplay_with_unbuildable_level(1 2 "${work}")
if(NOT result EQUAL 0 OR NOT output MATCHES "autoplay: 2 won"
   OR NOT errors MATCHES "Level 1 cannot be loaded from Levels/Level_1.asset"
   OR NOT errors MATCHES "The first-level tutorial is left out: level 1 cannot be played")
  output_tail("${errors}" tail)
  message(FATAL_ERROR "the game did not play on past a first level it cannot build (exit ${result}):\n${output}\n${tail}")
endif()
file(REMOVE_RECURSE "${work}")
