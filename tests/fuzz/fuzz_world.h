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
#include "engine/platform/files/sdl_file_source.h"
#include "engine/runtime.h"
#include "engine/store/progress_store.h"
#include "game/game_types.h"

namespace fuzzing {

inline std::string gameData() {
  return ZOMBIE_SOURCE_DIR;
}

struct World {
  explicit World(const std::string& data) : store(eng::ProgressStore::inMemory()), data(data) {
    restart();
    log.setCapacity(1000);
  }
  // A new runtime over the same services, so nothing the last one read or built is kept.
  void restart() {
    runtime.reset();
    runtime =
        std::make_unique<eng::Runtime>(eng::RuntimeServices{log, files, *store, host, audio}, data);
    game::registerGameTypes(runtime->types());
    game::installGameHooks(*runtime);
  }
  eng::LogOwner log;
  eng::SdlFileSource files;
  std::unique_ptr<eng::ProgressStore> store;
  eng::RecordingHost host;
  eng::SilentAudio audio;
  std::string data;
  std::unique_ptr<eng::Runtime> runtime;
};

// A data folder whose scene list is {"fuzzed", "empty"}, sharing the game's templates and
// input map; the fuzzed bytes go to scenes/fuzzed.json and scenes/templates/fuzzed.json.
inline std::string scratchData() {
  namespace fs = std::filesystem;
  fs::path root = fs::temp_directory_path() / ("zombie-fuzz-" + std::to_string(::getpid()));
  fs::create_directories(root / "scenes/templates");
  fs::create_directories(root / "assets");
  std::ofstream(root / "scenes/scenes.json") << R"({"scenes": ["fuzzed", "empty"]})";
  std::ofstream(root / "scenes/empty.json") << R"({"objects": []})";
  std::error_code ec;
  for (const fs::directory_entry& t :
       fs::directory_iterator(fs::path(gameData()) / "scenes/templates"))
    fs::create_symlink(t.path(), root / "scenes/templates" / t.path().filename(), ec);
  fs::copy_file(fs::path(gameData()) / "assets/input.json", root / "assets/input.json",
                fs::copy_options::overwrite_existing);
  return root.string();
}

}  // namespace fuzzing
