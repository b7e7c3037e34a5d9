# Runs the game on bad input and checks that it refuses it: the exit status and the message.
# In: ZOMBIE (the command that starts the game), ARGS (a ;-list), INPUT (standard input text),
# STATUS, MESSAGE (a regex on stderr), NAME (names the test's own files, so that tests can run
# side by side).
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/${NAME}.input "${INPUT}")
execute_process(COMMAND ${ZOMBIE} ${ARGS} INPUT_FILE ${CMAKE_CURRENT_BINARY_DIR}/${NAME}.input
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
if(NOT status EQUAL STATUS)
  message(FATAL_ERROR "status ${status}, wanted ${STATUS}\n${err}")
endif()
if(NOT err MATCHES "${MESSAGE}")
  message(FATAL_ERROR "stderr does not say '${MESSAGE}':\n${err}")
endif()
