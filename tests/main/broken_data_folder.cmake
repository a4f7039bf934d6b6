# Runs the game headless on a data folder whose store files are truncated,
# nested 100,000 deep, unreadable or folders, and checks that after the
# game saved every original is still there, as itself or kept aside as
# "<file>.unreadable". Run with -DGLIMO=<game> -DWORK=<scratch folder>.
include(${CMAKE_CURRENT_LIST_DIR}/file_entries.cmake)
set(data "${WORK}/broken_data_folder")
set(prefs "${data}/App/PlayerPrefs")
file(REMOVE_RECURSE "${data}")
file(MAKE_DIRECTORY "${prefs}")

string(REPEAT "[" 100000 open)
string(REPEAT "]" 100000 close)
file(MAKE_DIRECTORY "${data}/App")
set(originals
    "App/Inventory_main_inventory.json|{\"items\":{\"PlayerCoins\":{\"count\":900"
    "PlayerPrefs.json|{\"main_inventory\": \"{\\\"items\\\":{\\\"PlayerCoins\\\":{\\\"count\\\":900"
    "App/PlayerPrefs/PlayerPrefsInt.json|{\"coins\": ${open}${close}}"
    "App/PlayerPrefs/PlayerPrefsString.json|{\"name\": \"Ada"
    "App/PlayerPrefs/PlayerPrefsFloat.json|{\"volume\": 0.5}")
foreach(entry IN LISTS originals)
  split_file_entry("${entry}" name bytes)
  file(WRITE "${data}/${name}" "${bytes}")
endforeach()
# Unreadable: no read permission (root still reads it), and a folder where
# a file belongs.
file(CHMOD "${prefs}/PlayerPrefsFloat.json" PERMISSIONS OWNER_WRITE)
file(WRITE "${prefs}/PlayerPrefsBool.json/inner" "{\"TutorialFinished\": true}")

set(ENV{GLIMO_DATA_DIR} "${data}")
set(ENV{SDL_VIDEODRIVER} dummy)
set(ENV{SDL_AUDIODRIVER} dummy)
execute_process(COMMAND $ENV{GLIMO_EMULATOR} "${GLIMO}" --headless --frames 120 RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET)
file(CHMOD "${prefs}/PlayerPrefsFloat.json" PERMISSIONS OWNER_READ OWNER_WRITE)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the game exited with ${result}")
endif()

# The game saved over the broken inventory (the start grant of coins).
file(READ "${data}/App/Inventory_main_inventory.json" saved)
if(NOT saved MATCHES "PlayerCoins" OR saved MATCHES "count.:900$")
  message(FATAL_ERROR "the game did not save its inventory:\n${saved}")
endif()
foreach(entry IN LISTS originals)
  split_file_entry("${entry}" name bytes)
  set(kept FALSE)
  foreach(candidate "${data}/${name}" "${data}/${name}.unreadable")
    if(EXISTS "${candidate}" AND NOT IS_DIRECTORY "${candidate}")
      file(READ "${candidate}" now)
      if(now STREQUAL bytes)
        set(kept TRUE)
      endif()
    endif()
  endforeach()
  if(NOT kept)
    message(FATAL_ERROR "${name} is lost: neither it nor ${name}.unreadable holds the original")
  endif()
endforeach()
if(NOT EXISTS "${prefs}/PlayerPrefsBool.json/inner" AND NOT EXISTS "${prefs}/PlayerPrefsBool.json.unreadable/inner")
  message(FATAL_ERROR "the folder in place of PlayerPrefsBool.json is lost")
endif()
file(REMOVE_RECURSE "${data}")
