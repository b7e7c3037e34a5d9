# The libraries the game links, built from their sources for Android, where there are no system
# packages. android/fetch-sources.sh unpacks them into android/third_party/; the versions are
# the ones the desktop build gets from Debian 12, so the phone runs the same library code, but for
# SDL, whose Java side must be newer than Debian's 2.26 (below).
#
# Each gives the names the desktop's find_package calls give, so engine/, kit/, game/ and app/
# link the same targets on both:
#   SDL2::SDL2, SDL2_ttf::SDL2_ttf, SDL2_mixer::SDL2_mixer
#                       shared: libSDL2.so, libSDL2_ttf.so, libSDL2_mixer.so, which SDL's
#                       activity loads before libmain.so (HostActivity.getLibraries)
#   SQLite::SQLite3, nlohmann_json::nlohmann_json, glm::glm, PkgConfig::STB
#                       static or headers only, inside libmain.so
#   BULLET_INCLUDE_DIRS, BULLET_LIBRARIES
#                       static, as CMake's FindBullet reports them on the desktop
#
# Every one is included as a system library, as the desktop's are: its headers' warnings are not
# ours, and the game's own code is built with -Werror (ZOMBIE_WERROR). CMake 3.22, the Android
# SDK's, has no SYSTEM option for add_subdirectory: zombie_system_headers gives the same to the
# targets the game links.
set(ZOMBIE_THIRD_PARTY ${PROJECT_SOURCE_DIR}/android/third_party
    CACHE PATH "Where android/fetch-sources.sh unpacked the libraries' sources")

function(zombie_third_party dir out)
  set(path ${ZOMBIE_THIRD_PARTY}/${dir})
  if(NOT EXISTS ${path})
    message(FATAL_ERROR "${path} is missing: run android/fetch-sources.sh (android/README.md)")
  endif()
  set(${out} ${path} PARENT_SCOPE)
endfunction()

# The include folders `targets` give their users become system include folders.
function(zombie_system_headers)
  foreach(target ${ARGN})
    get_target_property(folders ${target} INTERFACE_INCLUDE_DIRECTORIES)
    if(folders)
      set_property(TARGET ${target} APPEND PROPERTY INTERFACE_SYSTEM_INCLUDE_DIRECTORIES
                   ${folders})
    endif()
  endforeach()
endfunction()

# Option defaults of the libraries below, set before they declare them.
function(zombie_set_options)
  foreach(pair ${ARGN})
    string(REPLACE "=" ";" pair ${pair})
    list(GET pair 0 name)
    list(GET pair 1 value)
    set(${name} ${value} CACHE BOOL "" FORCE)
  endforeach()
endfunction()

# SDL and its two companions, shared as SDL's activity expects; nothing of theirs is installed.
# SDL 2.30's Java passes the receiver export flag Android 14 wants (below), which 2.26's lacked;
# SDL_ttf 2.20 and SDL_mixer 2.6 build on it unchanged.
zombie_third_party(SDL2-2.30.12 sdl)
# Android 14 refuses a receiver registered without saying whether other apps may reach it, and
# SDL's Java registers one for USB controllers at start: a release that does not say stops the app
# at once; the configure step stops before anything is built when the unpacked release does so.
file(READ ${sdl}/android-project/app/src/main/java/org/libsdl/app/HIDDeviceManager.java hid)
if(NOT hid MATCHES "registerReceiver\\(mUsbBroadcast, filter, Context.RECEIVER_EXPORTED\\)")
  message(FATAL_ERROR "${sdl}: HIDDeviceManager.java registers its USB receiver without an "
                      "export flag, which Android 14 refuses: pin an SDL release that passes it")
endif()
zombie_set_options(SDL_SHARED=ON SDL_STATIC=OFF SDL_TEST=OFF)
add_subdirectory(${sdl} third_party/SDL2 EXCLUDE_FROM_ALL)
zombie_system_headers(SDL2)
if(NOT TARGET SDL2::SDL2)
  add_library(SDL2::SDL2 ALIAS SDL2)
endif()

# Text through the freetype that ships inside SDL_ttf's release; the game's labels are Latin
# text, so no harfbuzz shaping.
zombie_third_party(SDL2_ttf-2.20.1 ttf)
zombie_set_options(SDL2TTF_VENDORED=ON SDL2TTF_HARFBUZZ=OFF SDL2TTF_SAMPLES=OFF
                   SDL2TTF_INSTALL=OFF)
# Sounds are made in code and played as raw samples: no codec with an outside library.
zombie_third_party(SDL2_mixer-2.6.2 mixer)
zombie_set_options(SDL2MIXER_VENDORED=OFF SDL2MIXER_SAMPLES=OFF SDL2MIXER_INSTALL=OFF
                   SDL2MIXER_OPUS=OFF SDL2MIXER_MOD=OFF SDL2MIXER_MIDI=OFF SDL2MIXER_FLAC=OFF
                   SDL2MIXER_MP3=OFF SDL2MIXER_VORBIS=OFF SDL2MIXER_WAVPACK=OFF)
set(BUILD_SHARED_LIBS ON)
add_subdirectory(${ttf} third_party/SDL2_ttf EXCLUDE_FROM_ALL)
add_subdirectory(${mixer} third_party/SDL2_mixer EXCLUDE_FROM_ALL)
zombie_system_headers(SDL2_ttf SDL2_mixer)
set(BUILD_SHARED_LIBS OFF)

# Bullet's collision and dynamics in single precision, as Debian builds them; none of its
# demos, tests or extras.
zombie_third_party(bullet3-3.24 bullet)
zombie_set_options(BUILD_BULLET2_DEMOS=OFF BUILD_CPU_DEMOS=OFF BUILD_OPENGL3_DEMOS=OFF
                   BUILD_EXTRAS=OFF BUILD_UNIT_TESTS=OFF BUILD_PYBULLET=OFF BUILD_BULLET3=OFF
                   USE_DOUBLE_PRECISION=OFF INSTALL_LIBS=OFF)
add_subdirectory(${bullet} third_party/bullet EXCLUDE_FROM_ALL)
set(BULLET_INCLUDE_DIRS ${bullet}/src)
set(BULLET_LIBRARIES BulletDynamics BulletCollision LinearMath)

# SQLite's single-file release. The store never loads extensions, so the door is shut.
zombie_third_party(sqlite-amalgamation-3400100 sqlite)
add_library(zombie_sqlite3 STATIC ${sqlite}/sqlite3.c)
target_include_directories(zombie_sqlite3 SYSTEM PUBLIC ${sqlite})
target_compile_definitions(zombie_sqlite3 PRIVATE SQLITE_OMIT_LOAD_EXTENSION)
add_library(SQLite::SQLite3 ALIAS zombie_sqlite3)

# Headers only.
zombie_third_party(json-3.11.2 json)
add_library(zombie_json INTERFACE)
target_include_directories(zombie_json SYSTEM INTERFACE ${json}/single_include)
add_library(nlohmann_json::nlohmann_json ALIAS zombie_json)

zombie_third_party(glm-0.9.9.8 glm)
add_library(zombie_glm INTERFACE)
target_include_directories(zombie_glm SYSTEM INTERFACE ${glm})
add_library(glm::glm ALIAS zombie_glm)

# The PNG writer for screenshots, under the name the desktop's pkg-config gives it. Debian's
# libstb carries the implementation; here one file compiles it.
zombie_third_party(stb stb)
add_library(zombie_stb STATIC ${CMAKE_CURRENT_LIST_DIR}/stb_image_write.c)
target_include_directories(zombie_stb SYSTEM PUBLIC ${stb})
add_library(PkgConfig::STB ALIAS zombie_stb)
