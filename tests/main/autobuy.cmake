# The bot buys the shop's first coin pack after its levels, against the
# loopback server: the pack's coins arrive once, and a second run on the
# same data folder still has them (one more level won on top, the pack not
# granted again).
# Usage: cmake -DGLIMO=... -DBACKEND=... -DWORK=... -P autobuy.cmake
include(${CMAKE_CURRENT_LIST_DIR}/loopback_backend.cmake)
start_online_test(autobuy)

play_online(first ${work}/data --autoplay 3 --autobuy)
if(NOT first MATCHES "autobuy: glimo\\.coins\\.small, coins ([0-9]+) -> ([0-9]+)")
  backend_fail("no purchase reported: ${first}")
endif()
set(before ${CMAKE_MATCH_1})
set(after ${CMAKE_MATCH_2})
math(EXPR gained "${after} - ${before}")
if(NOT gained EQUAL 1000)
  backend_fail("the pack gave ${gained} coins, not 1000")
endif()
if(NOT first MATCHES "autoplay: 3 won, level [0-9]+, coins ${after},")
  backend_fail("the coins changed after the purchase: ${first}")
endif()

play_online(second ${work}/data --autoplay 1)
execute_process(COMMAND kill ${server})
if(NOT second MATCHES "autoplay: 1 won, level [0-9]+, coins ([0-9]+),")
  message(FATAL_ERROR "the second run reported nothing: ${second}")
endif()
set(later ${CMAKE_MATCH_1})
math(EXPR won "${later} - ${after}")
# Kept, and a level's coins on top; never the pack's thousand again.
if(won LESS 0 OR won GREATER_EQUAL 1000)
  message(FATAL_ERROR "the second run has ${later} coins after ${after}")
endif()
message(STATUS "autobuy: +1000 coins once, kept in the next run (${after} -> ${later})")
