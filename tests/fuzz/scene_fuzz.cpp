// Any bytes as a scene file: it loads, or it is refused with a SceneError; nothing else. The
// same bytes as a template instanced into a running scene: it runs, or it is refused with a
// SceneError and leaves no object, component or handle behind.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "tests/fuzz/fuzz_world.h"

namespace {

struct Census {
  size_t objects, components, handles;
  bool operator==(const Census&) const = default;
};

Census censusOf(const eng::Scene& scene) {
  return {scene.ordered().size(), scene.components().size(), scene.slots().live()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string folder = fuzzing::scratchData();
  static fuzzing::World world(folder);
  for (const char* file : {"/scenes/fuzzed.json", "/scenes/templates/fuzzed.json"})
    std::ofstream(folder + file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  // Templates are read once per runtime: a fresh one reads this input's.
  world.restart();
  try {
    world.runtime->loadNow("fuzzed");
    world.runtime->frame(1.0f / 60);
  } catch (const eng::SceneError&) {
  }
  world.runtime->loadNow("empty");
  eng::Scene& scene = world.runtime->scene();
  Census before = censusOf(scene);
  try {
    scene.instantiate("fuzzed", {0, 0, 0}, {1, 0, 0, 0});
  } catch (const eng::SceneError& e) {
    if (censusOf(scene) == before) return 0;
    std::fprintf(stderr, "a refused template left part of itself behind: %s\n", e.what());
    std::abort();
  }
  // A component of the instance may ask for a scene that cannot load.
  try {
    world.runtime->frame(1.0f / 60);
  } catch (const eng::SceneError&) {
  }
  return 0;
}
