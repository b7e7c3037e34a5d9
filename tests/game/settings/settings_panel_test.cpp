// The settings panel as the game's scenes carry it: opened from the main menu and from every
// pause panel, each control writing its own key, and the sound row being the sound toggle.
#include "game/settings/SettingsPanel.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "game/state/selectionLevel.h"
#include "tests/game/settings/settings_fixture.h"

namespace {

using settings_testing::Settings;
using settings_testing::SettingsRuntime;

struct Menu {
  explicit Menu(const Settings& settings = {},
                std::unique_ptr<eng::ProgressStore> store = nullptr)
      : t(make(settings, std::move(store))) {
    t.frames(1);
  }
  static SettingsRuntime make(const Settings& settings, std::unique_ptr<eng::ProgressStore> s) {
    (void)s;
    return SettingsRuntime("MainMenu", settings, true);
  }
  SettingsRuntime t;
};

}  // namespace
