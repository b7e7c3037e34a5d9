# The layers' walls, kept by the compiler: engine/ <- kit/ <- game/ <- session/ <- app/, tools/.
#
#   zombie_layer(TARGET SCOPE LAYER)  TARGET's sources (and, PUBLIC, its users') reach LAYER's
#                                     headers as "LAYER/...". Each layer has an include folder of
#                                     its own that holds that layer alone (build/layers/LAYER/LAYER,
#                                     a link to the source folder), so a target sees the layers it
#                                     links and no other: "game/..." in an engine source does not
#                                     compile.
#   zombie_platform_free              an interface library for the layers that run without a
#                                     platform (kit/, game/, session/): every SDL, GL and Bullet
#                                     header, by each name the code could give it, stops the
#                                     compiler with the reason. The system's include folder would
#                                     otherwise hand them out (<SDL2/SDL.h>, <GL/gl.h>,
#                                     <bullet/btBulletDynamicsCommon.h>) to a target that does not
#                                     link them.
#   zombie_window_free                the same for SDL and GL alone, for the engine outside
#                                     platform/ (its physics/ owns Bullet).
#
# tests/layers proves that a breach of each kind is refused.

function(zombie_layer target scope layer)
  set(root ${PROJECT_BINARY_DIR}/layers/${layer})
  if(NOT EXISTS ${root}/${layer})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${layer} ${root}/${layer} SYMBOLIC)
  endif()
  target_include_directories(${target} ${scope} ${root})
endfunction()

# Writes, for every header under `folder`, a header in `out` that stops the compiler with
# `reason`, under each of `prefixes` ("." for the bare name).
function(zombie_refuse_headers out folder reason)
  file(GLOB_RECURSE headers RELATIVE ${folder} ${folder}/*.h)
  foreach(header ${headers})
    foreach(prefix ${ARGN})
      cmake_path(APPEND prefix ${header} OUTPUT_VARIABLE name)
      cmake_path(NORMAL_PATH name)
      file(WRITE ${out}/${name} "#error \"${reason} (${name})\"\n")
    endforeach()
  endforeach()
endfunction()

add_library(zombie_platform_free INTERFACE)
add_library(zombie_window_free INTERFACE)
if(NOT ANDROID)  # the phone's build has no system include folder to guard
  set(refused ${PROJECT_BINARY_DIR}/layers/refused)
  if(NOT EXISTS ${refused}/window)
    # A machine without a family's headers has nothing of it to refuse.
    find_path(ZOMBIE_SDL_HEADERS SDL.h PATH_SUFFIXES SDL2)
    find_path(ZOMBIE_GL_HEADERS NAMES GLES3/gl3.h GL/gl.h)
    set(window_reason "only engine/platform may include SDL or GL")
    if(ZOMBIE_SDL_HEADERS)
      zombie_refuse_headers(${refused}/window ${ZOMBIE_SDL_HEADERS} "${window_reason}" . SDL2)
    endif()
    foreach(family GL GLES2 GLES3 EGL KHR)
      if(ZOMBIE_GL_HEADERS AND IS_DIRECTORY ${ZOMBIE_GL_HEADERS}/${family})
        zombie_refuse_headers(${refused}/window ${ZOMBIE_GL_HEADERS}/${family} "${window_reason}"
                              ${family})
      endif()
    endforeach()
    foreach(folder ${BULLET_INCLUDE_DIRS})
      zombie_refuse_headers(${refused}/physics ${folder} "only engine/physics may include Bullet"
                            . bullet)
    endforeach()
  endif()
  target_include_directories(zombie_window_free BEFORE INTERFACE ${refused}/window)
  target_include_directories(zombie_platform_free BEFORE INTERFACE ${refused}/window
                             ${refused}/physics)
endif()
