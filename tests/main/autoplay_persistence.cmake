# The bot wins five levels on a fresh data folder; a second run on the same
# folder carries on at level 6 with the coins the first run ended with.
# Run with -DGLIMO=<game> -DWORK=<scratch folder>.
set(data "${WORK}/autoplay_data")
file(REMOVE_RECURSE "${data}")
set(ENV{SDL_VIDEODRIVER} dummy)
set(ENV{SDL_AUDIODRIVER} dummy)

function(autoplay levels out_line)
  execute_process(COMMAND $ENV{GLIMO_EMULATOR} "${GLIMO}" --headless --autoplay ${levels} --data-dir "${data}"
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 400)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "--autoplay ${levels} exited with ${result}:\n${output}\n${errors}")
  endif()
  string(REGEX MATCHALL "autoplay: [^\n]*" lines "${output}")
  list(LENGTH lines count)
  if(NOT count EQUAL 1)
    message(FATAL_ERROR "expected exactly one autoplay line, got ${count}:\n${output}")
  endif()
  set(${out_line} "${lines}" PARENT_SCOPE)
endfunction()

function(expect line pattern)
  if(NOT line MATCHES "${pattern}")
    message(FATAL_ERROR "'${line}' does not match '${pattern}'")
  endif()
endfunction()

autoplay(5 first)
expect("${first}" "^autoplay: 5 won, level 6, coins ([0-9]+), lives 5, frames [0-9]+$")
string(REGEX REPLACE ".*coins ([0-9]+),.*" "\\1" coins_after_first "${first}")

autoplay(1 second)
expect("${second}" "^autoplay: 1 won, level 7, coins ([0-9]+), lives 5, frames [0-9]+$")
string(REGEX REPLACE ".*coins ([0-9]+),.*" "\\1" coins_after_second "${second}")
if(NOT coins_after_second GREATER coins_after_first)
  message(FATAL_ERROR "the second run started from scratch: ${coins_after_first} coins, then ${coins_after_second}")
endif()
message(STATUS "${first}")
message(STATUS "${second}")
