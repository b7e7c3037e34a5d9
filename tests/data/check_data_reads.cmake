# No code but the platform's file source (engine/platform/files/sdl_file_source.cpp), which the
# data reader reads through, opens files itself: on the phone the game's data is inside the APK,
# where only its calls reach it. Scans the C++ of
# engine/, kit/, game/, session/, app/, tools/ and bench/ (tests/ reads and writes its own
# fixtures and scratch files) for the calls that open a file by name, outside comments.
# In: SOURCE (the source tree).
set(opening_call
    "std::i?fstream|(^|[^_A-Za-z])fopen|SDL_RWFromFile|SDL_LoadFile[^_]|SDL_LoadBMP[^_]|TTF_OpenFont(Index)?\\(|Mix_Load(WAV|MUS)\\(|IMG_Load\\(|stbi_load\\(")

# The files that may open something themselves, each with the one statement that does it (its
# closing ';' left off, as CMake lists split there): none of them opens the game's data.
set(allowed
    # the file source the data reader reads through
    "engine/platform/files/sdl_file_source.cpp|SDL_RWops\\* stream = SDL_RWFromFile\\(file.c_str\\(\\), \"rb\"\\)"
    # the player's own script, named by --script on the command line
    "session/session.cpp|std::ifstream file\\(\\*options.script\\)"
    # the soak's memory figures, from /proc
    "tools/soak/soak.cpp|std::ifstream status\\(\"/proc/self/status\"\\)"
    # screenshots to compare, named on image_diff's command line or written by a test
    "engine/platform/sdl/image_compare.cpp|stbi_uc\\* pixels = stbi_load\\(path.c_str\\(\\), &w, &h, &channels, 4\\)"
    # a measured child's memory figures, from /proc
    "bench/child_process.cpp|std::ifstream status\\(\"/proc/\" \\+ std::to_string\\(pid_\\) \\+ \"/status\"\\)")

set(unused ${allowed})
set(faults "")
foreach(folder engine kit game session app tools bench)
  file(GLOB_RECURSE sources ${SOURCE}/${folder}/*.cpp ${SOURCE}/${folder}/*.h ${SOURCE}/${folder}/*.c)
  foreach(source ${sources})
    file(RELATIVE_PATH name ${SOURCE} ${source})
    file(STRINGS ${source} lines REGEX "${opening_call}")
    foreach(line ${lines})
      string(STRIP "${line}" code)
      if(code MATCHES "^//")
        continue()
      endif()
      set(excused FALSE)
      foreach(entry ${allowed})
        string(FIND "${entry}" "|" bar)
        string(SUBSTRING "${entry}" 0 ${bar} file)
        math(EXPR from "${bar} + 1")
        string(SUBSTRING "${entry}" ${from} -1 pattern)
        if(name STREQUAL file AND code MATCHES "^${pattern};$")
          set(excused TRUE)
          list(REMOVE_ITEM unused "${entry}")
        endif()
      endforeach()
      if(NOT excused)
        string(APPEND faults "  ${name}: ${code}\n")
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "these open files themselves; read the game's data through "
                      "eng::DataReader (engine/core/data_reader.h):\n${faults}")
endif()
if(unused)
  message(FATAL_ERROR "these allowed lines are gone; take them off the list in "
                      "tests/data/check_data_reads.cmake: ${unused}")
endif()
