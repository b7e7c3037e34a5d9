# The window program plays every scene of the scene list in one run, each through what a phone
# does to a game: its memory is asked back (the generated pictures and labels are dropped and
# made again), it goes to the background and back, and it loses its GL context. Every scene must
# load, the game must log no error and end with status 0, and the last frame must be a picture.
# Under the sanitizers this is the run that takes the window's painter, picture and sound books,
# text and event pump through the whole game.
# In: ZOMBIE (the command that starts the game), SCENES (scenes/scenes.json), OUT (a folder, made
# fresh).
include(${CMAKE_CURRENT_LIST_DIR}/run_script.cmake)
file(READ ${SCENES} list)
string(JSON count LENGTH "${list}" scenes)
math(EXPR last "${count} - 1")
set(script "")
set(expected "")
foreach(i RANGE ${last})
  string(JSON scene GET "${list}" scenes ${i})
  string(APPEND script "load ${scene}\nrun 30\nscene\napp lowmemory\nrun 2\n"
                       "app background\nrun 1\napp foreground\nrun 2\napp contextlost\nrun 2\n")
  list(APPEND expected "[scene] ${scene} ${i}")  # a scene's number is its place in the list
endforeach()
string(APPEND script "screenshot ${OUT}/last.png\n")
run_script("${script}" out)
foreach(line ${expected})
  string(FIND "${out}" "${line}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "no '${line}' in what the game printed:\n${out}")
  endif()
endforeach()
file(READ ${OUT}/last.png signature LIMIT 8 HEX)
if(NOT signature STREQUAL "89504e470d0a1a0a")
  message(FATAL_ERROR "the last frame was not written as a PNG")
endif()
