// The frame cap: from the store to the runtime value the window paces itself by.
#include "engine/gui/controls.h"
#include "game/settings/FrameCapSetting.h"

#include <gtest/gtest.h>

#include "tests/game/settings/settings_fixture.h"

namespace {

using settings_testing::SettingsRuntime;

TEST(FrameCap, TheStoredCapReachesTheRuntimeWhenTheSceneStarts) {
  for (int cap : {0, 30, 60}) {
    SettingsRuntime t("rig", {{"frameCap", cap}});
    // 99 is none of the tested caps, so a setting that failed to reach the runtime would show,
    // even for a stored 0.
    t.rt().setFrameCap(99);
    t.frames(1);
    EXPECT_EQ(t.rt().frameCap(), cap);
  }
}

TEST(FrameCap, TheMenusSwitchStepsTheCapAtOnceAndTheNextSceneKeepsIt) {
  SettingsRuntime t("MainMenu", {}, true);
  t.frames(1);
  EXPECT_EQ(t.rt().frameCap(), 0) << "uncapped, as the window always was";
  auto& button = t.at<eng::UiButton>("Canvas/Settings/FrameCap");
  t.tap("Canvas/Main/Settings");
  t.frames(1);
  EXPECT_EQ(button.text, "FRAME CAP: OFF");
  // Starting from 0, the taps go 60, 30, 0 and round to 60 again. Each one must change the runtime
  // and the store together, with no frame between.
  for (int expected : {60, 30, 0, 60}) {
    button.tap();
    EXPECT_EQ(t.rt().frameCap(), expected);
    EXPECT_EQ(t.store->getInt("settings.frameCap"), expected);
  }
  EXPECT_EQ(button.text, "FRAME CAP: 60");
  // The cap belongs to the runtime and not to the scene, so loading another scene does not reset
  // it.
  t.rt().loadNow("mymainmenu");
  t.frames(1);
  EXPECT_EQ(t.rt().frameCap(), 60) << "a scene without the setting leaves the cap as it was";
}

}  // namespace
