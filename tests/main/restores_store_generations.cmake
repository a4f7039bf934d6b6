# Plays three levels on a fresh data folder, then breaks each store the game
# wrote, in turn, on a copy of that folder and plays one level more. A broken
# store must give what its previous good generation holds: the run goes on
# exactly as one on a copy whose store is that generation (as if its last
# save never happened), with one error line, never from the starting coins
# and level. Run with -DGLIMO=<game> -DWORK=<scratch folder>.
set(base "${WORK}/generations_base")
set(copy "${WORK}/generations_copy")
file(REMOVE_RECURSE "${base}" "${copy}")
set(ENV{SDL_VIDEODRIVER} dummy)
set(ENV{SDL_AUDIODRIVER} dummy)

# The autoplay line without its frame count, and the game's log.
function(autoplay data levels out_line out_log)
  execute_process(COMMAND $ENV{GLIMO_EMULATOR} "${GLIMO}" --headless --autoplay ${levels} --data-dir "${data}"
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 400)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "--autoplay ${levels} on ${data} exited with ${result}:\n${output}\n${errors}")
  endif()
  string(REGEX MATCH "autoplay: [^\n]*" line "${output}")
  string(REGEX REPLACE ", frames [0-9]+$" "" line "${line}")
  set(${out_line} "${line}" PARENT_SCOPE)
  set(${out_log} "${output}${errors}" PARENT_SCOPE)
endfunction()

function(fresh_copy)
  file(REMOVE_RECURSE "${copy}")
  file(COPY "${base}/" DESTINATION "${copy}")
endfunction()

autoplay("${WORK}/generations_fresh" 1 fresh log)
file(REMOVE_RECURSE "${WORK}/generations_fresh")
autoplay("${base}" 3 played log)
message(STATUS "fresh: ${fresh}; after three levels: ${played}")

file(GLOB_RECURSE stores RELATIVE "${base}" "${base}/*")
list(FILTER stores EXCLUDE REGEX "\\.(bak|temp|unreadable)$")
set(restored 0)
foreach(store IN LISTS stores)
  if(NOT EXISTS "${base}/${store}.bak")
    continue()
  endif()
  # A store saved once keeps a copy of that save: no earlier generation to
  # play from (and a store of raw text takes any text).
  file(READ "${base}/${store}" now HEX)
  file(READ "${base}/${store}.bak" before HEX)
  if(now STREQUAL before)
    continue()
  endif()
  math(EXPR restored "${restored} + 1")
  fresh_copy()
  file(COPY_FILE "${base}/${store}.bak" "${copy}/${store}")
  autoplay("${copy}" 1 expected log)

  fresh_copy()
  file(WRITE "${copy}/${store}" "{\"items\": {\"PlayerCoins\": ")
  autoplay("${copy}" 1 got log)
  if(NOT got STREQUAL expected)
    message(FATAL_ERROR "broken ${store}: '${got}', its previous generation gives '${expected}'")
  endif()
  if(got STREQUAL fresh)
    message(FATAL_ERROR "broken ${store}: the game started again from scratch ('${got}')")
  endif()
  # Semicolons in a line would split it into list items.
  string(REPLACE ";" "," log "${log}")
  string(REGEX MATCHALL "[^\n]*${store}[^\n]*restored its previous generation[^\n]*" lines "${log}")
  list(LENGTH lines count)
  if(NOT count EQUAL 1)
    message(FATAL_ERROR "broken ${store}: ${count} restore lines, not one:\n${log}")
  endif()
  message(STATUS "broken ${store}: ${got}")
endforeach()
if(restored LESS 5)
  message(FATAL_ERROR "only ${restored} stores kept a previous generation: ${stores}")
endif()
file(REMOVE_RECURSE "${base}" "${copy}")
