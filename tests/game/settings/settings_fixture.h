// What the settings' tests share: a data folder made of this folder's fixture scene ("rig": the
// game's own touch controls, a player with the hub and the kit's parts, the look on the view, a
// HUD with a slider and a radar) plus the game's own templates and input map; and a runtime
// that loads a scene over a store already holding some settings.
#pragma once

#include <map>
#include <string>

#include "engine/gui/controls.h"
#include "engine/gui/screen_image.h"
#include "engine/gui/widgets.h"
#include "engine/runtime.h"
#include "game/settings/PlayerSettings.h"
#include "tests/support/scratch_data.h"
#include "tests/support/test_runtime.h"

namespace settings_testing {

inline std::string dataFolder() {
  static const testing_support::ScratchData folder(
      "settings", "tests/game/settings/data/scenes",
      {"touch_controls", "settings_panel", "controls_help_panel"});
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
};

}  // namespace settings_testing
