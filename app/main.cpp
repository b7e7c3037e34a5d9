// zombie: opens the window on the intro scene, or with --headless runs the game from a script.
#include <iostream>
#include <stdexcept>

#include "app/headless.h"
#include "app/options.h"
#include "engine/core/paths.h"

#ifdef ZOMBIE_HAS_WINDOW
#include "app/windowed.h"
#endif

int main(int argc, char** argv) {
  Options options;
  try {
    options = parseOptions(argc, argv);
  } catch (const std::invalid_argument& e) {
    std::cerr << "zombie: " << e.what() << "\n"
              << "usage: zombie [--headless] [--script FILE|-] [--store FILE] [--scene NAME|NUMBER]"
                 " [--screen WxH] [--dt SECONDS] [--seed N]"
                 " [--screenshot FILE] [--fps] [--record FILE]\n";
    return 2;
  }
  std::string data = eng::findDataFolder(argv[0]);
  if (options.headless && (options.screenshot || options.fps || options.record)) {
    std::cerr << "zombie: --screenshot, --fps and --record need the window, not --headless\n";
    return 2;
  }
  if (options.headless) return runHeadless(options, data);
#ifdef ZOMBIE_HAS_WINDOW
  return runWindowed(options, data);
#else
  std::cerr << "zombie: this build has no window; run it with --headless\n";
  return 2;
#endif
}
