# The window program loses its GL context in the middle of a map (`app contextlost`) and draws
# the same picture after it, byte for byte: at full resolution, and with the 3D view drawn at
# half resolution (its framebuffer is made again too).
# In: ZOMBIE and DIFF (the commands that start the game and zombie_image_diff), OUT (a folder,
# made fresh).
include(${CMAKE_CURRENT_LIST_DIR}/run_script.cmake)
run_script("wait 2
screenshot ${OUT}/full-before.png
app contextlost
screenshot ${OUT}/full-after.png
store set settings.renderScale 50
load level1
wait 2
screenshot ${OUT}/half-before.png
app contextlost
screenshot ${OUT}/half-after.png
" out --scene level1)
foreach(scale full half)
  execute_process(COMMAND ${DIFF} ${OUT}/${scale}-before.png ${OUT}/${scale}-after.png
                          --diff ${OUT}/${scale}-diff.png --name "level1 at ${scale} resolution"
                  OUTPUT_VARIABLE said RESULT_VARIABLE status)
  message(STATUS "${said}")
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the picture changed when the GL context was lost:\n${said}")
  endif()
endforeach()
