# Plays one map with the bot on a fresh store; it must say it won and exit 0.
# In: BOT (the command that starts the bot), SCENE, LEVEL, LIMIT (seconds of game time), STORE
# (made fresh), ARGS (more of the bot's options, a ;-list; may be empty).
file(REMOVE ${STORE} ${STORE}-wal ${STORE}-shm)
execute_process(COMMAND ${BOT} ${SCENE} ${LEVEL} --store ${STORE} --limit ${LIMIT} ${ARGS}
                OUTPUT_VARIABLE got ERROR_VARIABLE errors RESULT_VARIABLE status)
file(REMOVE ${STORE} ${STORE}-wal ${STORE}-shm)
message("${got}")
if(NOT status EQUAL 0 OR NOT got MATCHES "^\\[autoplay\\] ${SCENE} ${LEVEL} won ")
  message(FATAL_ERROR "the bot did not win (status ${status}):\n${got}${errors}")
endif()
