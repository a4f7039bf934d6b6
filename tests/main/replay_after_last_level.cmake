# A player who has won every content level plays the replay level next
# (level 10) and real progress stays at the content count; once more levels
# ship, the next run plays the first new one.
# Run with -DGLIMO=<game> -DASSETS=<assets folder> -DWORK=<scratch folder>.
set(work "${WORK}/replay_after_last_level")
file(REMOVE_RECURSE "${work}")
file(GLOB levels "${ASSETS}/Levels/Level_*.asset")
list(LENGTH levels content)
set(data "${work}/data")
set(inventory "${data}/App/Inventory_main_inventory.json")
file(WRITE "${inventory}"
     "{\"items\":{\"LevelProgression\":{\"itemId\":\"LevelProgression\",\"count\":${content}},"
     "\"RealLevelProgression\":{\"itemId\":\"RealLevelProgression\",\"count\":${content}},"
     "\"ReplayLevelProgression\":{\"itemId\":\"ReplayLevelProgression\",\"count\":9}}}")
file(WRITE "${data}/App/PlayerPrefs/PlayerPrefsBool.json" "{\"TutorialFinished\": true}")
set(ENV{SDL_VIDEODRIVER} dummy)
set(ENV{SDL_AUDIODRIVER} dummy)

# Wins one level; fails unless the run reports it and logs `logged`.
function(win_one_level expected_next logged)
  execute_process(COMMAND $ENV{GLIMO_EMULATOR} "${GLIMO}" --headless --autoplay 1 --data-dir "${data}"
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 400)
  if(NOT result EQUAL 0 OR NOT output MATCHES "autoplay: 1 won, level ${expected_next},")
    message(FATAL_ERROR "expected one win and level ${expected_next} next (exit ${result}):\n${output}")
  endif()
  string(FIND "${errors}${output}" "${logged}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the run did not log '${logged}'")
  endif()
endfunction()

function(expect_counter name expected)
  file(READ "${inventory}" json)
  string(JSON count GET "${json}" items ${name} count)
  if(NOT count EQUAL expected)
    message(FATAL_ERROR "${name} is ${count}, expected ${expected}")
  endif()
endfunction()

math(EXPR next "${content} + 2")
win_one_level(${next} "IncrementLevelProgress ReplayLevel level: 10")
expect_counter(RealLevelProgression ${content})
expect_counter(ReplayLevelProgression 10)

# One more content level ships: the copy of level 1 under the next number.
file(COPY "${ASSETS}/" DESTINATION "${work}/assets")
math(EXPR added "${content} + 1")
file(COPY_FILE "${ASSETS}/Levels/Level_1.asset" "${work}/assets/Levels/Level_${added}.asset")
set(ENV{GLIMO_ASSETS_DIR} "${work}/assets")
math(EXPR next "${content} + 3")
win_one_level(${next} "IncrementLevelProgress RealLevel level: ${added}")
expect_counter(RealLevelProgression ${added})
expect_counter(ReplayLevelProgression 10)
file(REMOVE_RECURSE "${work}")
