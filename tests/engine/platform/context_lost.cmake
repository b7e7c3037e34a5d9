# The window program loses its GL context in the middle of a map (`app contextlost`) and draws
# the same picture after it, byte for byte: at full resolution, and with the 3D view drawn at
# half resolution (its framebuffer is made again too).
# In: ZOMBIE and DIFF (the commands that start the game and zombie_image_diff), OUT (a folder,
# made fresh).
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
file(WRITE ${OUT}/script.txt "wait 2
screenshot ${OUT}/full-before.png
app contextlost
screenshot ${OUT}/full-after.png
store set settings.renderScale 50
load level1
wait 2
screenshot ${OUT}/half-before.png
app contextlost
screenshot ${OUT}/half-after.png
")
execute_process(COMMAND ${ZOMBIE} --scene level1 --store ${OUT}/store.db --script ${OUT}/script.txt
                OUTPUT_VARIABLE out ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the game stopped with ${status}:\n${errors}\n${out}")
endif()
if(out MATCHES "error")
  message(FATAL_ERROR "the game logged an error:\n${out}")
endif()
foreach(scale full half)
  execute_process(COMMAND ${DIFF} ${OUT}/${scale}-before.png ${OUT}/${scale}-after.png
                          --diff ${OUT}/${scale}-diff.png --name "level1 at ${scale} resolution"
                  OUTPUT_VARIABLE said RESULT_VARIABLE status)
  message(STATUS "${said}")
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the picture changed when the GL context was lost:\n${said}")
  endif()
endforeach()
