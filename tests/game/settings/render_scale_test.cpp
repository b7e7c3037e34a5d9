// The render scale: from the store to the runtime value the window draws the 3D view by.
#include "engine/gui/controls.h"
#include "game/settings/RenderScaleSetting.h"

#include <gtest/gtest.h>

#include "tests/game/settings/settings_fixture.h"

namespace {

using settings_testing::SettingsRuntime;

TEST(RenderScaleSetting, TheStoredChoiceReachesTheRuntimeWhenAMapStarts) {
  for (int percent : {0, 100, 75, 50}) {
    SettingsRuntime t("rig", {{"renderScale", percent}});
    // 99 is none of the tested shares, so the check fails if the stored choice is not passed on,
    // even when that choice is 0.
    t.rt().setRenderScale(99);
    t.frames(1);
    EXPECT_EQ(t.rt().renderScale(), percent);
  }
}

TEST(RenderScaleSetting, TheMenusSwitchStartsAutomaticAndStepsThroughTheShares) {
  SettingsRuntime t("MainMenu", {}, true);
  t.frames(1);
  // 0 stands for automatic, which is also the default, so a fresh store starts there.
  EXPECT_EQ(t.rt().renderScale(), 0);
  auto& button = t.at<eng::UiButton>("Canvas/Settings/RenderScale");
  t.tap("Canvas/Main/Settings");
  t.frames(1);
  EXPECT_EQ(button.text, "RESOLUTION: AUTO");
  // From automatic the switch goes down through the shares, 100, 75, 50, and then back to
  // automatic.
  const std::pair<int, const char*> steps[] = {{100, "RESOLUTION: 100 %"},
                                               {75, "RESOLUTION: 75 %"},
                                               {50, "RESOLUTION: 50 %"},
                                               {0, "RESOLUTION: AUTO"}};
  // Runtime, store and label are checked after each tap with no frame between, so the tap itself
  // must update all three.
  for (auto [percent, label] : steps) {
    button.tap();
    EXPECT_EQ(t.rt().renderScale(), percent);
    EXPECT_EQ(t.store->getInt("settings.renderScale"), percent);
    EXPECT_EQ(button.text, label);
  }
}

}  // namespace
