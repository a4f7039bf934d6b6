# Starts glimo_backend on an ephemeral loopback port for a test script (under
# $GLIMO_EMULATOR when set); sets `url` and `server` (its pid) in the caller.
# Usage: include() it, then start_backend(<work folder> [backend options]).
include(${CMAKE_CURRENT_LIST_DIR}/output_tail.cmake)

function(start_backend work)
  list(JOIN ARGN " " extra)
  execute_process(COMMAND sh -c "exec $ENV{GLIMO_EMULATOR} '${BACKEND}' --host 127.0.0.1 --port 0 ${extra} > '${work}/server.log' 2>&1 & echo $!"
                  OUTPUT_VARIABLE pid OUTPUT_STRIP_TRAILING_WHITESPACE)
  foreach(attempt RANGE 100)
    file(READ ${work}/server.log log)
    if(log MATCHES "glimo_backend listening on (http:[^ \n]*)")
      set(url ${CMAKE_MATCH_1} PARENT_SCOPE)
      set(server ${pid} PARENT_SCOPE)
      return()
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 0.1)
  endforeach()
  execute_process(COMMAND kill ${pid})
  message(FATAL_ERROR "the backend did not start: ${log}")
endfunction()

# A fresh `work` folder ${WORK}/<name> with its data folder, a signature key
# of its own and the dummy SDL drivers, then the backend with any further
# options.
macro(start_online_test name)
  set(work ${WORK}/${name})
  file(REMOVE_RECURSE ${work})
  file(MAKE_DIRECTORY ${work}/data)
  set(ENV{GLIMO_SIGNATURE_KEY} "${name}-key")
  set(ENV{SDL_VIDEODRIVER} dummy)
  set(ENV{SDL_AUDIODRIVER} dummy)
  start_backend(${work} ${ARGN})
endmacro()

# Ends the backend started above, then stops the script with `message`.
function(backend_fail message)
  execute_process(COMMAND kill ${server})
  message(FATAL_ERROR "${message}")
endfunction()

# Runs the game headless against that backend on the data folder `data`
# with the further options; its standard output goes to `out`, what it
# logged to `<out>_log`. A failed run
# ends the backend and the script with the tail of what the game logged.
function(play_online out data)
  execute_process(COMMAND $ENV{GLIMO_EMULATOR} ${GLIMO} --headless --server ${url} --data-dir ${data} ${ARGN}
                  OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    output_tail("${errors}" tail)
    backend_fail("the game failed (${result}): ${output}\n${tail}")
  endif()
  set(${out} "${output}" PARENT_SCOPE)
  set(${out}_log "${errors}" PARENT_SCOPE)
endfunction()
