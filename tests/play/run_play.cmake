# Runs one play script and compares its output with the expected lines.
# In: ZOMBIE (the command that starts the game), SCRIPT, EXPECTED, SCENE, STORE (a store file,
# made fresh).
file(REMOVE ${STORE} ${STORE}-wal ${STORE}-shm)
file(STRINGS ${SCRIPT} first LIMIT_COUNT 1)
if(first MATCHES "^# scene (.+)$")
  set(SCENE ${CMAKE_MATCH_1})
endif()
execute_process(COMMAND ${ZOMBIE} --headless --script ${SCRIPT} --store ${STORE} --scene ${SCENE}
                OUTPUT_VARIABLE got ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the game stopped with ${status}:\n${errors}\n${got}")
endif()
file(READ ${EXPECTED} want)
if(NOT got STREQUAL want)
  message(FATAL_ERROR "unexpected output\n--- expected\n${want}--- got\n${got}")
endif()
