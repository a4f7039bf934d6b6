# The bot's session where, of the interstitials, only the house ads fill:
# the desktop mediation's interstitial unit gets no fill from the ad
# scenario, the loopback server hands out its house videos. Each house ad
# ends only by its close button, which the bot taps once it shows; the
# session ends with its one line, which counts the house ads closed, and the
# game's log holds each one's close button, close and end of show.
# Usage: cmake -DGLIMO=... -DBACKEND=... -DWORK=... -P session_house_ads.cmake
include(${CMAKE_CURRENT_LIST_DIR}/loopback_backend.cmake)
start_online_test(session_house_ads)

file(WRITE ${work}/no_fill.json [=[{"ad_units": {"glimo_int_main": {"fill": false}}}]=])
play_online(output ${work}/data --session --autoplay 4 --ad-scenario=${work}/no_fill.json)
execute_process(COMMAND kill ${server})
file(WRITE ${work}/run.out "${output}")
file(WRITE ${work}/run.err "${output_log}")

string(REGEX MATCHALL "session:[^\n]*" lines "${output}")
list(LENGTH lines count)
if(NOT count EQUAL 1 OR NOT lines MATCHES "interstitials ([0-9]+), house ads ([0-9]+),")
  message(FATAL_ERROR "expected the run to end with one session line counting house ads:\n${output}")
endif()
set(interstitials ${CMAKE_MATCH_1})
set(house_ads ${CMAKE_MATCH_2})
if(house_ads LESS 1 OR NOT interstitials EQUAL house_ads)
  message(FATAL_ERROR "${interstitials} interstitials, ${house_ads} of them house ads closed: ${lines}")
endif()
foreach(line "[KVRSDK][Ads][Calmorren] Showing close button" "[KVRSDK][Ads] Show adunit (calmorren,"
             "[KVRSDK][Ads] ShowInterstitial finished with result: True")
  string(FIND "${output_log}" "${line}" at)
  if(at LESS 0)
    output_tail("${output_log}" tail)
    message(FATAL_ERROR "the log has no \"${line}\":\n${tail}")
  endif()
endforeach()
message(STATUS "${lines}")
