// Any bytes as a scene file: it loads, or it is refused with a SceneError; nothing else.
#include <unistd.h>

#include "tests/fuzz/fuzz_world.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string folder = fuzzing::scratchData();
  static fuzzing::World world(folder);
  std::ofstream(folder + "/scenes/fuzzed.json", std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  try {
    world.runtime->loadNow("fuzzed");
    world.runtime->frame(1.0f / 60);
  } catch (const eng::SceneError&) {
  }
  return 0;
}
