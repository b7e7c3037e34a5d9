// zombie_autoplay: the bot plays one map headless and says how it went.
//
//   zombie_autoplay SCENE LEVEL [--store FILE] [--seed N] [--limit SECONDS] [--screen WxH]
//                   [--safe-area L,T,R,B] [--human]
//
// Exits 0 when the map is won, 3 when it is lost or the time runs out, 2 on a bad command line.
#include <iostream>
#include <string>
#include <vector>

#include "engine/platform/files/data_folder.h"
#include "tools/autoplay/play.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return autoplay::runAutoplay(args, eng::findDataFolder(), std::cout, std::cerr);
}
