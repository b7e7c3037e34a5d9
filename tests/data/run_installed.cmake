# Installs the build into a scratch prefix and starts the installed `zombie` by name from PATH,
# in an empty folder, with no ZOMBIE_DATA: headless, then (in a window build) in an offscreen
# window; both must reach the main menu and leave the folder empty. Then, with its scenes
# taken away, the installed program must refuse to start and say where it looked, which shows
# that it read its own installed data and nothing else.
# In: BUILD (the build tree), WINDOW (ON when the build has the window), WORK_NAME, EMULATOR
# (empty, or the emulator of a build for another CPU, which takes the program's path, not its
# name).
if(DEFINED ENV{TMPDIR} AND IS_DIRECTORY "$ENV{TMPDIR}")
  set(WORK "$ENV{TMPDIR}/${WORK_NAME}")
else()
  set(WORK "/tmp/${WORK_NAME}")
endif()
set(prefix ${WORK}/prefix)
# Stops the test, leaving nothing in the temporary folder.
function(fail)
  file(REMOVE_RECURSE ${WORK})
  string(CONCAT message ${ARGN})
  message(FATAL_ERROR "${message}")
endfunction()
set(empty ${WORK}/empty)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${empty})
file(WRITE ${WORK}/boot.play "wait 5\nscene\n")

execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix}
                OUTPUT_QUIET ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  fail("cmake --install failed (${status}):\n${errors}")
endif()

# Runs the installed program as a player would start it: by name, from the empty folder.
if(EMULATOR)
  set(program ${EMULATOR} ${prefix}/bin/zombie)
else()
  set(program zombie)
endif()
function(run_installed out_status out_output)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=ZOMBIE_DATA "PATH=${prefix}/bin:$ENV{PATH}"
            SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy DISPLAY=
            ${program} --script ${WORK}/boot.play --store ${WORK}/progress.db ${ARGN}
    WORKING_DIRECTORY ${empty} OUTPUT_VARIABLE output ERROR_VARIABLE errors
    RESULT_VARIABLE status)
  set(${out_status} ${status} PARENT_SCOPE)
  set(${out_output} "${output}${errors}" PARENT_SCOPE)
endfunction()

function(expect_main_menu how)
  run_installed(status output ${ARGN})
  if(NOT status EQUAL 0 OR NOT output MATCHES "\\[scene\\] MainMenu 1")
    fail("the installed game did not reach the main menu ${how} (${status}):\n"
                        "${output}")
  endif()
  file(GLOB left ${empty}/*)
  if(left)
    list(JOIN left ", " left)
    fail("the installed game left files in the folder it started from: ${left}")
  endif()
endfunction()

expect_main_menu(headless --headless)
if(WINDOW)
  expect_main_menu("in the window" --screenshot ${WORK}/menu.png --screen 640x400)
  file(READ ${WORK}/menu.png signature LIMIT 8 HEX)
  if(NOT signature STREQUAL "89504e470d0a1a0a")
    fail("the window run wrote no PNG screenshot")
  endif()
endif()

file(REMOVE_RECURSE ${prefix}/share/zombie-shooter/scenes)
run_installed(status output --headless)
if(status EQUAL 0 OR NOT output MATCHES "no game data \\(scenes/ and assets/\\) in .*/prefix/.*ZOMBIE_DATA")
  fail("without its data the installed game should refuse to start and say "
                      "where it looked (${status}):\n${output}")
endif()

file(REMOVE_RECURSE ${WORK})
