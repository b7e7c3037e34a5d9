// zombie: opens the window on the intro scene, or with --headless runs the game from a script
// (session/options.h has the command line).
#include <optional>
#include <stdexcept>

#include "engine/core/system_log.h"
#include "engine/platform/files/data_folder.h"
#include "session/headless.h"
#include "session/options.h"

#ifdef ZOMBIE_HAS_WINDOW
// On Android this renames main() to the SDL_main that SDL's activity calls; elsewhere it
// changes nothing.
#include <SDL_main.h>

#include "app/windowed.h"
#include "engine/platform/sdl/event_pump.h"
#endif

namespace {

// The data root, or nothing once the player has been told why there is none.
std::optional<std::string> dataFolder() {
  try {
    return eng::findDataFolder();
  } catch (const std::runtime_error& e) {
    eng::systemLog(eng::LogPriority::Fatal, std::string("zombie: ") + e.what());
    return std::nullopt;
  }
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  try {
    options = parseOptions(argc, argv);
  } catch (const std::invalid_argument& e) {
    eng::systemLog(eng::LogPriority::Fatal,
                   std::string("zombie: ") + e.what() + "\n" + kOptionsUsage);
    return 2;
  }
  std::optional<std::string> data = dataFolder();
  if (!data) return 1;
#ifdef ZOMBIE_HAS_WINDOW
  if (options.headless) return runHeadless(options, *data, eng::sdl::isKeyName);
  return runWindowed(options, *data);
#else
  if (options.headless) return runHeadless(options, *data);
  eng::systemLog(eng::LogPriority::Fatal,
                 "zombie: this build has no window; run it with --headless");
  return 2;
#endif
}
