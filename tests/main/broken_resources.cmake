# Runs the game on a copy of its assets whose puzzle configuration files are
# of the wrong shape, out of range, not JSON or truncated: it still plays (the
# bot wins its levels on the built-in values) and names each broken file in
# one error, whether its levels use it or not. No entry may hold an unpaired
# square bracket: CMake would keep the rest of the list in that one entry.
# Run with -DGLIMO=<game> -DASSETS=<assets folder> -DWORK=<scratch folder>.
include(${CMAKE_CURRENT_LIST_DIR}/file_entries.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/output_tail.cmake)
set(work "${WORK}/broken_resources")
file(REMOVE_RECURSE "${work}")
file(COPY "${ASSETS}/" DESTINATION "${work}/assets")
set(puzzle "${work}/assets/Resources/Puzzle")
set(broken
    "BottleViews.json|{\"Views\": 7}"
    "BottleDoneAnimationConfig.json|{\"Data\": {\"Duration\": 1e30, \"SfxDelay\": 0.15}}"
    "MechanicCoverViews.json|not json"
    "OrderViews.json|{\"placeDuration\": 0.4, \"doneDur")
list(LENGTH broken entries)
if(NOT entries EQUAL 4)
  message(FATAL_ERROR "the list of broken files has ${entries} entries, not 4")
endif()
foreach(entry IN LISTS broken)
  split_file_entry("${entry}" name bytes)
  file(WRITE "${puzzle}/${name}" "${bytes}")
endforeach()

set(ENV{GLIMO_ASSETS_DIR} "${work}/assets")
set(ENV{SDL_VIDEODRIVER} dummy)
set(ENV{SDL_AUDIODRIVER} dummy)
execute_process(COMMAND $ENV{GLIMO_EMULATOR} "${GLIMO}" --headless --autoplay 3 --data-dir "${work}/data" RESULT_VARIABLE result
                OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 240)
if(NOT result EQUAL 0 OR NOT output MATCHES "autoplay: 3 won")
  output_tail("${errors}" tail)
  message(FATAL_ERROR "the game did not play on broken configuration (exit ${result}):\n${output}\n${tail}")
endif()
# A ";" in a line would split it in two list items.
string(REPLACE ";" "," errors "${errors}")
foreach(entry IN LISTS broken)
  split_file_entry("${entry}" name bytes)
  string(REGEX MATCHALL "[^\n]*${name} is broken[^\n]*" reports "${errors}")
  list(LENGTH reports count)
  if(NOT count EQUAL 1)
    message(FATAL_ERROR "${name}: ${count} reports instead of one naming the file:\n${reports}")
  endif()
endforeach()
file(REMOVE_RECURSE "${work}")
