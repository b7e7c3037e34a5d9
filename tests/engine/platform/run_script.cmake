# run_script(SCRIPT OUT_VAR [ARGS...]): the window program plays SCRIPT (the text of a script)
# with a fresh store in OUT, then stops the test if the game ended with a status other than 0 or
# logged an error; OUT_VAR gets what it printed. Needs ZOMBIE (the command that starts the game)
# and OUT (a folder, made fresh).
function(run_script script out_var)
  file(REMOVE_RECURSE ${OUT})
  file(MAKE_DIRECTORY ${OUT})
  file(WRITE ${OUT}/script.txt "${script}")
  execute_process(COMMAND ${ZOMBIE} ${ARGN} --store ${OUT}/store.db --script ${OUT}/script.txt
                  OUTPUT_VARIABLE out ERROR_VARIABLE errors RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the game stopped with ${status}:\n${errors}\n${out}")
  endif()
  if(out MATCHES "error")
    message(FATAL_ERROR "the game logged an error:\n${out}")
  endif()
  set(${out_var} "${out}" PARENT_SCOPE)
endfunction()
