// Any text as a runner script over the real game: each line runs or is refused as a script
// error or a scene that cannot load; nothing else. Long waits, and the short frames that make
// a wait long, are cut so that one input stays quick.
#include <sstream>

#include "session/script.h"
#include "tests/fuzz/fuzz_world.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static fuzzing::World world(fuzzing::gameData());
  std::ostringstream out;
  world.runtime->loadNow("MainMenu");
  ScriptRunner runner(*world.runtime, out, 1.0f / 60);
  std::istringstream lines(std::string(reinterpret_cast<const char*>(data), size));
  std::string line;
  int budget = 20;
  while (std::getline(lines, line) && budget-- > 0) {
    std::istringstream words(line);
    std::string command, amount;
    words >> command >> amount;
    bool counts = command == "run" || command == "wait" || command == "dt";
    if (counts && amount.size() > 2) continue;
    try {
      if (!runner.execute(line)) break;
    } catch (const ScriptError&) {
    } catch (const eng::SceneError&) {
      world.runtime->loadNow("MainMenu");
    }
  }
  return 0;
}
