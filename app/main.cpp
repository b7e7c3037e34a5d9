// zombie: opens the window on the intro scene, or with --headless runs the game from a script,
// or with --headless --autoplay SCENE LEVEL lets the bot play a map.
#include <algorithm>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <vector>

#include "app/headless.h"
#include "app/options.h"
#include "engine/core/paths.h"
#include "tools/autoplay/play.h"

#ifdef ZOMBIE_HAS_WINDOW
// On Android this renames main() to the SDL_main that SDL's activity calls; elsewhere it
// changes nothing.
#include <SDL_main.h>

#include "app/windowed.h"
#endif

namespace {

// The data root, or nothing once the player has been told why there is none.
std::optional<std::string> dataFolder() {
  try {
    return eng::findDataFolder();
  } catch (const std::runtime_error& e) {
    std::cerr << "zombie: " << e.what() << "\n";
    return std::nullopt;
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (std::find(args.begin(), args.end(), "--autoplay") != args.end()) {
    std::erase_if(args,
                  [](const std::string& a) { return a == "--headless" || a == "--autoplay"; });
    std::optional<std::string> data = dataFolder();
    return data ? autoplay::runAutoplay(args, *data, std::cout, std::cerr) : 1;
  }
  Options options;
  try {
    options = parseOptions(argc, argv);
  } catch (const std::invalid_argument& e) {
    std::cerr << "zombie: " << e.what() << "\n"
              << "usage: zombie [--headless] [--script FILE|-] [--store FILE] [--scene NAME|NUMBER]"
                 " [--screen WxH] [--dt SECONDS] [--seed N] [--safe-area L,T,R,B]"
                 " [--screenshot FILE] [--fps] [--record FILE] [--interstitials]\n";
    return 2;
  }
  if (options.headless &&
      (options.screenshot || options.fps || options.record || options.interstitials)) {
    std::cerr << "zombie: --screenshot, --fps, --record and --interstitials need the window, not "
                 "--headless\n";
    return 2;
  }
  std::optional<std::string> data = dataFolder();
  if (!data) return 1;
  if (options.headless) return runHeadless(options, *data);
#ifdef ZOMBIE_HAS_WINDOW
  return runWindowed(options, *data);
#else
  std::cerr << "zombie: this build has no window; run it with --headless\n";
  return 2;
#endif
}
