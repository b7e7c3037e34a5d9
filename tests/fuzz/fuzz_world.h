// What the fuzz targets share: one engine, made once per process, over the game's data or over a
// scratch data folder whose one scene is the fuzzed file.
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/host/host.h"
#include "engine/runtime.h"
#include "engine/store/progress_store.h"
#include "game/game_types.h"

namespace fuzzing {

inline std::string gameData() {
  return ZOMBIE_SOURCE_DIR;
}

struct World {
  explicit World(const std::string& data) : store(eng::ProgressStore::inMemory()) {
    game::registerGameTypes();
    runtime = std::make_unique<eng::Runtime>(eng::RuntimeServices{log, *store, host, audio}, data);
    game::installGameHooks(*runtime);
    log.setCapacity(1000);
  }
  eng::Log log;
  std::unique_ptr<eng::ProgressStore> store;
  eng::RecordingHost host;
  eng::SilentAudio audio;
  std::unique_ptr<eng::Runtime> runtime;
};

// A data folder whose scene list is {"fuzzed"}, sharing the game's templates and input map.
inline std::string scratchData() {
  namespace fs = std::filesystem;
  fs::path root = fs::temp_directory_path() / ("zombie-fuzz-" + std::to_string(::getpid()));
  fs::create_directories(root / "scenes");
  fs::create_directories(root / "assets");
  std::ofstream(root / "scenes/scenes.json") << R"({"scenes": ["fuzzed"]})";
  std::error_code ec;
  fs::create_directory_symlink(fs::path(gameData()) / "scenes/templates", root / "scenes/templates",
                               ec);
  fs::copy_file(fs::path(gameData()) / "assets/input.json", root / "assets/input.json",
                fs::copy_options::overwrite_existing);
  return root.string();
}

}  // namespace fuzzing
