// A whole engine for one test: log, in-memory store, recording host, silent audio and the
// runtime over a data folder (the game's own, or a fixture under tests/fixtures).
#pragma once

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/host/host.h"
#include "engine/platform/files/sdl_file_source.h"
#include "engine/runtime.h"
#include "engine/store/progress_store.h"

namespace testing_support {

// What the layer a test program is for adds to a runtime: in the engine's tests nothing beyond
// the engine's own types, which every runtime registers (engine_types.cpp); in the others the
// whole game's types and its versions of the kit's replaceable operations (game_types.cpp).
// tests/CMakeLists.txt links the one that fits.
void registerLayerTypes(eng::TypeRegistry& types);
void installLayerOperations(eng::Runtime& rt);

// The game's data folder, as CTest passes it.
inline std::string gameData() {
  const char* env = std::getenv("ZOMBIE_DATA");
  return env ? env : ZOMBIE_SOURCE_DIR;
}

// A reader of `root` through the platform's file calls, as the game reads its data.
inline eng::DataReader readerOf(const std::string& root) {
  static const eng::SdlFileSource files;  // holds nothing: one serves every reader
  return eng::DataReader(root, files);
}

inline std::string fixtureData(const std::string& name) {
  return gameData() + "/tests/fixtures/" + name;
}

// Whose versions of the kit's replaceable operations the runtime runs (kit/hooks.h).
enum class Operations { Game, KitDefaults };

struct TestRuntime {
  explicit TestRuntime(
      const std::string& dataFolder = gameData(),
      std::unique_ptr<eng::ProgressStore> progress = eng::ProgressStore::inMemory(),
      Operations operations = Operations::Game)
      : store(std::move(progress)) {
    runtime = std::make_unique<eng::Runtime>(eng::RuntimeServices{log, files, *store, host, audio},
                                             dataFolder);
    registerLayerTypes(runtime->types());
    if (operations == Operations::Game) installLayerOperations(*runtime);
  }

  eng::Runtime& rt() { return *runtime; }
  void frames(int n, float dt = 1.0f / 60) {
    for (int i = 0; i < n; ++i) runtime->frame(dt);
  }
  void seconds(float s, float dt = 1.0f / 60) { frames(static_cast<int>(s / dt + 0.5f), dt); }
  // One finger event, then one frame.
  void touch(int finger, eng::TouchPhase phase, eng::Vec2 at) {
    runtime->input().touch(finger, phase, at);
    frames(1);
  }
  void press(int finger, eng::Vec2 at) { touch(finger, eng::TouchPhase::Began, at); }
  void move(int finger, eng::Vec2 at) { touch(finger, eng::TouchPhase::Moved, at); }
  void lift(int finger, eng::Vec2 at) { touch(finger, eng::TouchPhase::Ended, at); }
  // The pictures of `texture` in the last frame's draw list, in drawing order.
  std::vector<eng::DrawItem> drawn(const std::string& texture) {
    std::vector<eng::DrawItem> out;
    for (const eng::DrawItem& item : runtime->gui().drawList())
      if (item.image == texture) out.push_back(item);
    return out;
  }
  int logCount(const std::string& line) const {
    int n = 0;
    for (const std::string& l : log.lines()) n += l == line;
    return n;
  }

  eng::LogOwner log;
  eng::SdlFileSource files;
  std::unique_ptr<eng::ProgressStore> store;
  eng::RecordingHost host;
  eng::SilentAudio audio;
  std::unique_ptr<eng::Runtime> runtime;
};

}  // namespace testing_support
