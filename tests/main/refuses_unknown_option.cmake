# An option the game does not know is refused with the usage line and exit
# code 2, before anything starts. Run with -DGLIMO=<game>.
set(ENV{SDL_VIDEODRIVER} dummy)
set(ENV{SDL_AUDIODRIVER} dummy)
foreach(args "--headless;--frames;1;--no-such-option" "--headless;--autoplay;0" "--headless;--server;ftp://host"
             "--headless;stray")
  execute_process(COMMAND $ENV{GLIMO_EMULATOR} "${GLIMO}" ${args} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors
                  TIMEOUT 30)
  if(NOT result EQUAL 2)
    message(FATAL_ERROR "glimo ${args}: exit ${result}, expected 2\n${errors}")
  endif()
  if(NOT errors MATCHES "usage: glimo")
    message(FATAL_ERROR "glimo ${args}: no usage line\n${errors}")
  endif()
endforeach()
