/*
 * Picks the data folder from the environment, the program's surroundings or the source tree, in
 * that order.
 */
#include "engine/core/paths.h"

#include <cstdlib>
#include <filesystem>

namespace eng {

std::string findDataFolder(const std::string& programPath) {
  namespace fs = std::filesystem;
  // An empty variable counts as unset.
  if (const char* env = std::getenv("ZOMBIE_DATA"); env && *env) return env;
  std::error_code ec;
  fs::path exe = fs::weakly_canonical(fs::path(programPath), ec);
  // For /opt/bin/game these are /opt/bin, then /opt/share/zombie-shooter.
  for (fs::path candidate : {exe.parent_path(), exe.parent_path() / "../share/zombie-shooter"})
    if (fs::exists(candidate / "scenes/scenes.json", ec))
      return candidate.lexically_normal().string();
  return ZOMBIE_SOURCE_DIR;
}

}  // namespace eng
