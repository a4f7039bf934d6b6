# The bot's session against the loopback server, restarted in the middle:
# a first run of four levels with the purchases (the shop's coin pack and
# the popups' offers), a second on the same data
# folder that goes on from there, both bidding for interstitials on the
# server. Each ends with its one "session:" line;
# across the two every step of the tour is done at least once, the second
# run continues where the first stopped and the pack is not paid twice.
# Then glimo_session_check holds the game's files, the server's records and
# every log to what the session must leave behind.
# Usage: cmake -DGLIMO=... -DBACKEND=... -DCHECK=... -DWORK=... -P session.cmake
include(${CMAKE_CURRENT_LIST_DIR}/loopback_backend.cmake)
start_online_test(session --records ${WORK}/session/server --bidding)

set(steps doubled interstitials refills chests purchases popup_purchases popups piggy_banks)

# Plays one run and reads its session line into <prefix>_<field>.
function(session prefix)
  play_online(output ${work}/data --session --qmvurl=${url} ${ARGN})
  file(WRITE ${work}/${prefix}.out "${output}")
  file(WRITE ${work}/${prefix}.err "${output_log}")
  string(STRIP "${output}" output)
  string(REGEX MATCHALL "session:[^\n]*" lines "${output}")
  list(LENGTH lines count)
  if(NOT count EQUAL 1 OR NOT output MATCHES "session: ([^\n]*)$")
    backend_fail("expected the run to end with one session line:\n${output}")
  endif()
  set(line "${CMAKE_MATCH_1}")
  foreach(field won ${steps} coins lives level)
    string(REPLACE "_" " " label ${field})
    if(NOT line MATCHES "(^|, )${label} ([0-9]+)(,|$)")
      backend_fail("no '${label}' in the session line: ${line}")
    endif()
    set(${prefix}_${field} ${CMAKE_MATCH_2} PARENT_SCOPE)
  endforeach()
endfunction()

session(first --autoplay 4 --autobuy)
session(second --autoplay 2)
execute_process(COMMAND kill ${server})

if(NOT first_won EQUAL 4 OR NOT second_won EQUAL 2)
  message(FATAL_ERROR "won ${first_won} and ${second_won} levels, not 4 and 2")
endif()
foreach(step ${steps})
  math(EXPR done "${first_${step}} + ${second_${step}}")
  if(done LESS 1)
    message(FATAL_ERROR "no run did its ${step}")
  endif()
endforeach()
if(NOT second_purchases EQUAL 0 OR NOT second_popup_purchases EQUAL 0)
  message(FATAL_ERROR "the second run bought without --autobuy")
endif()
# The restart goes on from the first run's level and coins; the pack's
# thousand is not granted again.
math(EXPR next_level "${first_level} + 2")
math(EXPR gained "${second_coins} - ${first_coins}")
if(NOT second_level EQUAL next_level OR gained LESS 0 OR gained GREATER_EQUAL 1000)
  message(FATAL_ERROR "after level ${first_level} with ${first_coins} coins the second run ended at level "
                      "${second_level} with ${second_coins}")
endif()
# Every lost life was refilled.
if(NOT first_lives EQUAL 5 OR NOT second_lives EQUAL 5)
  message(FATAL_ERROR "the runs ended with ${first_lives} and ${second_lives} lives, not 5")
endif()
# Bidding ran, so the scan below has bidding tokens to miss.
file(READ ${work}/server.log server_log)
if(NOT server_log MATCHES "qmv auction: [a-z]+ tag ")
  message(FATAL_ERROR "no interstitial was bid for on the server:\n${server_log}")
endif()
execute_process(COMMAND $ENV{GLIMO_EMULATOR} ${CHECK} --data ${work}/data --records ${work}/server
                        --bidding-token-prefix qmvtoken- --log ${work}/server.log --log ${work}/first.out
                        --log ${work}/first.err --log ${work}/second.out --log ${work}/second.err
                OUTPUT_VARIABLE checked ERROR_VARIABLE check_errors RESULT_VARIABLE check_result)
if(NOT check_result EQUAL 0)
  message(FATAL_ERROR "the session's files and records fail their checks:\n${checked}${check_errors}")
endif()
message(STATUS "${checked}")
message(STATUS "session: two runs, every step done (levels ${first_level} -> ${second_level}, coins ${first_coins} -> ${second_coins})")
