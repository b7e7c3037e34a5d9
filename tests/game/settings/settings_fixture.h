// What the settings' tests share: a data folder made of this folder's fixture scene ("rig": the
// game's own touch controls, a player with the hub and the kit's parts, the look on the view, a
// HUD with a slider and a radar) plus the game's own templates and input map; and a runtime
// that loads a scene over a store already holding some settings.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>

#include "engine/gui/screen_image.h"
#include "engine/gui/widgets.h"
#include "engine/runtime.h"
#include "game/settings/PlayerSettings.h"
#include "tests/support/test_runtime.h"

namespace settings_testing {

// Made once per test process, removed when the process ends.
class DataFolder {
 public:
  DataFolder() {
    namespace fs = std::filesystem;
    fs::path game = testing_support::gameData();
    path_ = fs::temp_directory_path() / ("zombie-settings-" + std::to_string(getpid()));
    fs::remove_all(path_);
    fs::create_directories(path_ / "scenes" / "templates");
    fs::create_directories(path_ / "assets");
    fs::copy(game / "tests/game/settings/data/scenes", path_ / "scenes",
             fs::copy_options::recursive);
    for (const char* t : {"touch_controls", "settings_panel", "controls_help_panel"})
      fs::copy(game / "scenes/templates" / (std::string(t) + ".json"), path_ / "scenes/templates");
    fs::copy(game / "assets/input.json", path_ / "assets");
  }
  ~DataFolder() { std::filesystem::remove_all(path_); }
  std::string path() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

inline std::string dataFolder() {
  static const DataFolder folder;
  return folder.path();
}

using Settings = std::map<std::string, int>;

struct SettingsRuntime : testing_support::TestRuntime {
  // `scene` from the fixture folder, or from the game's own data with `gameData`.
  explicit SettingsRuntime(
      const std::string& scene, const Settings& settings = {}, bool gameData = false,
      eng::Vec2 screen = {1280, 800},
      std::unique_ptr<eng::ProgressStore> progress = eng::ProgressStore::inMemory())
      : TestRuntime(gameData ? testing_support::gameData() : dataFolder(), std::move(progress)) {
    for (const auto& [name, value] : settings) PlayerSettings(*store).set(name, value);
    rt().setScreen(screen);
    rt().loadNow(scene);
  }

  eng::SceneObject& find(const std::string& path) { return *rt().scene().find(path); }
  template <class T>
  T& at(const std::string& path) {
    return *find(path).get<T>();
  }
  PlayerSettings settings() { return PlayerSettings(*store); }
  void tap(const std::string& path) { at<eng::UiButton>(path).tap(); }
  bool shown(const std::string& path) { return find(path).activeInHierarchy(); }

  // One finger event, then one frame.
  void touch(int finger, eng::TouchPhase phase, eng::Vec2 at) {
    rt().input().touch(finger, phase, at);
    frames(1);
  }
  void press(int finger, eng::Vec2 at) { touch(finger, eng::TouchPhase::Began, at); }
  void move(int finger, eng::Vec2 at) { touch(finger, eng::TouchPhase::Moved, at); }
  void lift(int finger, eng::Vec2 at) { touch(finger, eng::TouchPhase::Ended, at); }
};

}  // namespace settings_testing
