# The bot wins five levels on a fresh data folder; a second run on the same
# folder carries on at level 6 with the coins the first run ended with, and
# the ads' lifetime counters in the preferences go on from the first run's.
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
  # The pacing checks the run made at configured placements.
  string(REGEX MATCHALL "Final rules result for placement" checks "${errors}")
  list(LENGTH checks checks)
  set(${out_line}_checks ${checks} PARENT_SCOPE)
endfunction()

# The integer preference `key` as the run left it on disk, 0 when absent.
function(saved_pref key out)
  set(value 0)
  if(EXISTS "${data}/PlayerPrefs.json")
    file(READ "${data}/PlayerPrefs.json" prefs)
    string(JSON value ERROR_VARIABLE missing GET "${prefs}" "${key}")
    if(missing)
      set(value 0)
    endif()
  endif()
  set(${out} ${value} PARENT_SCOPE)
endfunction()

function(expect line pattern)
  if(NOT line MATCHES "${pattern}")
    message(FATAL_ERROR "'${line}' does not match '${pattern}'")
  endif()
endfunction()

autoplay(5 first)
expect("${first}" "^autoplay: 5 won, level 6, coins ([0-9]+), lives 5, frames [0-9]+$")
string(REGEX REPLACE ".*coins ([0-9]+),.*" "\\1" coins_after_first "${first}")
saved_pref(KVR_AdConfig_NewcomersIntertstitialCount checks_after_first)
saved_pref(KVR_AdManager_FunnelIdCounter funnel_after_first)
saved_pref(KVR_AdManager_InterstitialImpressionLifetimeCount impressions_after_first)
if(first_checks LESS 1 OR NOT checks_after_first EQUAL first_checks OR funnel_after_first LESS 1)
  message(FATAL_ERROR "the first run made ${first_checks} pacing checks; its preferences hold "
                      "${checks_after_first} checks and funnel id ${funnel_after_first}")
endif()

autoplay(1 second)
expect("${second}" "^autoplay: 1 won, level 7, coins ([0-9]+), lives 5, frames [0-9]+$")
string(REGEX REPLACE ".*coins ([0-9]+),.*" "\\1" coins_after_second "${second}")
if(NOT coins_after_second GREATER coins_after_first)
  message(FATAL_ERROR "the second run started from scratch: ${coins_after_first} coins, then ${coins_after_second}")
endif()
# Counted on from the first run: the newcomers check count, the funnel ids
# and the lifetime impressions.
saved_pref(KVR_AdConfig_NewcomersIntertstitialCount checks_after_second)
saved_pref(KVR_AdManager_FunnelIdCounter funnel_after_second)
saved_pref(KVR_AdManager_InterstitialImpressionLifetimeCount impressions_after_second)
math(EXPR all_checks "${first_checks} + ${second_checks}")
if(NOT checks_after_second EQUAL all_checks OR NOT funnel_after_second GREATER funnel_after_first
   OR impressions_after_second LESS impressions_after_first)
  message(FATAL_ERROR "the ads' counters did not go on from the first run: checks ${checks_after_first} then "
                      "${checks_after_second} (${all_checks} made), funnel ids ${funnel_after_first} then "
                      "${funnel_after_second}, impressions ${impressions_after_first} then ${impressions_after_second}")
endif()
message(STATUS "${first}")
message(STATUS "${second}")
