# Plays the quit question in a window (run it under a virtual display) from a fresh data folder,
# then checks that the game asked, exited cleanly and left its saved progress behind.
#   cmake -DBALLET=<executable> -DSCRIPT=<script> -DDATA_DIR=<folder> -DWORK_DIR=<folder>
#         -P WindowQuitConfirmation.cmake
# The script saves WORK_DIR/screenshots/window_quit_confirmation.png while the question is open.
set(shot "${WORK_DIR}/screenshots/window_quit_confirmation.png")
file(REMOVE_RECURSE "${DATA_DIR}")
file(REMOVE "${shot}")
execute_process(
  COMMAND "${CMAKE_COMMAND}" -E env --unset=SDL_VIDEODRIVER
          "${BALLET}" --data-dir "${DATA_DIR}" --script "${SCRIPT}" --frames 3600
  WORKING_DIRECTORY "${WORK_DIR}"
  RESULT_VARIABLE exit_code
  ERROR_VARIABLE console)
if(console MATCHES "no display found")
  message(FATAL_ERROR "the game ran headless: run this under a virtual display (xvfb-run -a)")
endif()
if(NOT exit_code EQUAL 0)
  message(FATAL_ERROR "the game exited with ${exit_code}; see ${DATA_DIR}/logs/last.log")
endif()
if(NOT EXISTS "${shot}")
  message(FATAL_ERROR "the game quit before the script saw the question (${shot} is missing)")
endif()
file(READ "${DATA_DIR}/logs/last.log" log)
if(NOT log MATCHES "Engine->Quit: quit after frame")
  message(FATAL_ERROR "the game did not go through its quit sequence")
endif()
if(NOT EXISTS "${DATA_DIR}/prefs.json")
  message(FATAL_ERROR "no saved progress in ${DATA_DIR}/prefs.json")
endif()
file(READ "${DATA_DIR}/prefs.json" prefs)
string(JSON version ERROR_VARIABLE json_error GET "${prefs}" ints VERSION_CODE)
if(json_error OR NOT version EQUAL 2)
  message(FATAL_ERROR "prefs.json does not hold the saved-data version: ${json_error}${version}")
endif()
message(STATUS "asked, closed, quit and saved; the question: ${shot}")
