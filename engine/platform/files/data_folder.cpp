#include "engine/platform/files/data_folder.h"

#include <SDL_filesystem.h>
#include <SDL_stdinc.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace eng {

#ifdef __ANDROID__

std::string findDataFolder() {
  return "";
}

#else

namespace {

namespace fs = std::filesystem;

// The folder of the running program, whatever folder it was started from or however it was
// found on PATH; empty if the system cannot say.
fs::path programFolder() {
  char* base = SDL_GetBasePath();
  if (!base) return {};
  fs::path folder = fs::path(base).parent_path();  // SDL's answer ends in '/'
  SDL_free(base);
  return folder;
}

bool inside(const fs::path& folder, const fs::path& tree) {
  std::error_code ec;
  fs::path rel =
      fs::weakly_canonical(folder, ec).lexically_relative(fs::weakly_canonical(tree, ec));
  return !rel.empty() && *rel.begin() != "..";
}

}  // namespace

std::string findDataFolder() {
  if (const char* env = std::getenv("ZOMBIE_DATA"); env && *env) return env;
  fs::path program = programFolder();
  std::string looked;
  if (!program.empty()) {
    for (fs::path candidate : {program, program / ZOMBIE_INSTALLED_DATA}) {
      candidate = candidate.lexically_normal();
      std::error_code ec;
      if (fs::exists(candidate / "scenes/scenes.json", ec)) return candidate.string();
      looked += (looked.empty() ? "" : " or ") + candidate.string();
    }
    if (inside(program, ZOMBIE_BUILD_DIR)) return ZOMBIE_SOURCE_DIR;
  }
  throw std::runtime_error("no game data (scenes/ and assets/) in " +
                           (looked.empty() ? "the program's folder" : looked) +
                           "; set ZOMBIE_DATA to the folder that holds them");
}

#endif

}  // namespace eng
