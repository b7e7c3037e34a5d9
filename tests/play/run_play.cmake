# Runs one play script and compares its output with the expected lines.
# In: ZOMBIE (the command that starts the game), SCRIPT, EXPECTED, SCENE, STORE (a store file,
# made fresh).
# A script's first line may name the scene to start in ("# scene OTHER"); a session recorded with
# `zombie --record` says on its second line the whole command that replays it (its seed, screen
# and first scene), and is run with those.
file(REMOVE ${STORE} ${STORE}-wal ${STORE}-shm)
file(STRINGS ${SCRIPT} header LIMIT_COUNT 2)
list(GET header 0 first)
set(start --scene ${SCENE})
if(first MATCHES "^# scene (.+)$")
  set(start --scene ${CMAKE_MATCH_1})
elseif(first MATCHES "^# A recorded session")
  list(GET header 1 command)
  if(NOT command MATCHES "^#   zombie --headless (.+) --store FRESH --script ")
    message(FATAL_ERROR "${SCRIPT}: a recording's second line is its command, not: ${command}")
  endif()
  separate_arguments(start UNIX_COMMAND "${CMAKE_MATCH_1}")
endif()
execute_process(COMMAND ${ZOMBIE} --headless --script ${SCRIPT} --store ${STORE} ${start}
                OUTPUT_VARIABLE got ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the game stopped with ${status}:\n${errors}\n${got}")
endif()
file(READ ${EXPECTED} want)
if(NOT got STREQUAL want)
  message(FATAL_ERROR "unexpected output\n--- expected\n${want}--- got\n${got}")
endif()
