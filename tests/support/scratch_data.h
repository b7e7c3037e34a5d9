// A data folder for one test process, made of a folder of fixture scenes plus the game's own
// input map and some of its templates, so fixtures play the real templates. Removed when the
// process ends.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <initializer_list>
#include <string>

#include "tests/support/test_runtime.h"

namespace testing_support {

class ScratchData {
 public:
  // `fixtureScenes` is relative to the source root; `templates` are names of the game's own.
  ScratchData(const std::string& name, const std::string& fixtureScenes,
              std::initializer_list<const char*> templates) {
    namespace fs = std::filesystem;
    fs::path game = gameData();
    path_ = fs::temp_directory_path() / ("zombie-" + name + "-" + std::to_string(getpid()));
    fs::remove_all(path_);
    fs::create_directories(path_ / "scenes" / "templates");
    fs::create_directories(path_ / "assets");
    fs::copy(game / fixtureScenes, path_ / "scenes", fs::copy_options::recursive);
    for (const char* t : templates)
      fs::copy(game / "scenes/templates" / (std::string(t) + ".json"), path_ / "scenes/templates");
    fs::copy(game / "assets/input.json", path_ / "assets");
  }
  ~ScratchData() { std::filesystem::remove_all(path_); }
  ScratchData(const ScratchData&) = delete;
  ScratchData& operator=(const ScratchData&) = delete;

  std::string path() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

}  // namespace testing_support
