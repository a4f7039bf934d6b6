# Plays `levels` levels with the bot on a copy of the game's assets in
# `work`, whose level `number` names a bottle view the game does not have;
# sets `result`, `output` and `errors` of the run in the caller's scope.
# Needs GLIMO (the game) and ASSETS (its assets folder).
function(autoplay_with_unbuildable_level number levels work)
  file(REMOVE_RECURSE "${work}")
  file(COPY "${ASSETS}/" DESTINATION "${work}/assets")
  set(level "${work}/assets/Levels/Level_${number}.asset")
  file(READ "${level}" text)
  string(REGEX REPLACE "\"ViewId\": *0" "\"ViewId\": 9" text "${text}")
  file(WRITE "${level}" "${text}")

  set(ENV{GLIMO_ASSETS_DIR} "${work}/assets")
  set(ENV{SDL_VIDEODRIVER} dummy)
  set(ENV{SDL_AUDIODRIVER} dummy)
  execute_process(COMMAND $ENV{GLIMO_EMULATOR} "${GLIMO}" --headless --autoplay ${levels} --data-dir "${work}/data"
                  RESULT_VARIABLE run_result OUTPUT_VARIABLE run_output ERROR_VARIABLE run_errors TIMEOUT 150)
  set(result "${run_result}" PARENT_SCOPE)
  set(output "${run_output}" PARENT_SCOPE)
  set(errors "${run_errors}" PARENT_SCOPE)
endfunction()
