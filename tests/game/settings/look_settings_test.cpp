// The look settings as the view and the hub take them: inversion for the drag and the stick,
// the vertical scale on the pitch, the horizontal one on the base the sights recompute from.
#include "game/settings/LookSettings.h"

#include <gtest/gtest.h>

#include "game/controls/SmoothMouseLook.h"
#include "game/settings/SettingsApplier.h"
#include "tests/game/settings/settings_fixture.h"

namespace {

using settings_testing::Settings;
using settings_testing::SettingsRuntime;

// The middle of the fixture's 1280 by 800 screen, where every drag here begins.
constexpr eng::Vec2 kLookArea{640, 400};

// At 160 dpi, where a dp is a pixel.
struct Rig {
  explicit Rig(const Settings& settings = {}) : t("rig", settings) {
    // The scene is already loaded when the density is set, but no frame has run. At kDpPerInch a
    // drag of 10 pixels is also 10 dp, so the expected angles follow straight from the drag.
    t.rt().setDpi(eng::kDpPerInch);
    t.frames(1);
  }

  // The finger is left down, so each rig is dragged only once.
  void drag(eng::Vec2 by) {
    t.press(1, kLookArea);
    t.move(1, kLookArea + by);
  }

  // Declared before look and hub, which are references into its loaded scene and are bound in this
  // order.
  SettingsRuntime t;
  SmoothMouseLook& look = t.at<SmoothMouseLook>("View");
  InputControl& hub = t.at<InputControl>("Player");
};

TEST(LookSettings, AtTheDefaultsTheLookIsAsTheSceneMadeIt) {
  Rig r;
  EXPECT_EQ(r.look.sensitivityScale, 1);
  EXPECT_EQ(r.look.pitchScale, 1);
  EXPECT_FALSE(r.hub.invertLookY);
  // The scene's sensitivity is 4 degrees for each dp: 10 across gives 40, 5 up gives 20.
  r.drag({10, 5});
  EXPECT_FLOAT_EQ(r.look.rotationX, 40);
  EXPECT_FLOAT_EQ(r.look.rotationY, 20);
}

TEST(LookSettings, InvertedADragUpTurnsTheViewDown) {
  Rig upright, inverted({{"invertVertical", 1}});
  upright.drag({0, 5});
  inverted.drag({0, 5});
  EXPECT_GT(upright.look.rotationY, 0);
  EXPECT_FLOAT_EQ(inverted.look.rotationY, -upright.look.rotationY);
  EXPECT_FLOAT_EQ(inverted.look.rotationX, upright.look.rotationX);
  // The drag sets the target angle; the frames that follow bring the view object to it. At 20
  // degrees down forward().y is about -0.34, so -0.1 leaves room.
  inverted.t.seconds(1);
  EXPECT_LT(inverted.t.find("View").forward().y, -0.1f) << "the view itself looks down";
}

TEST(LookSettings, InvertedTheControllersVerticalLookTurnsTheOtherWayToo) {
  for (bool invert : {false, true}) {
    Rig r({{"invertVertical", invert ? 1 : 0}});
    r.t.rt().input().setAxis("Joystick Look Y", 0.625f);
    r.t.frames(1);
    // The hub reshapes the axis, 0.625 coming out as 0.5, and inversion changes only the sign.
    EXPECT_FLOAT_EQ(r.hub.lookInput.y, invert ? -0.5f : 0.5f) << invert;
  }
}

TEST(LookSettings, TheVerticalSensitivityScalesOnlyThePitch) {
  Rig r({{"lookVertical", 50}});
  // Pitch is 10 * 4 * 0.5 = 20, while yaw keeps its full 40.
  r.drag({10, 10});
  EXPECT_FLOAT_EQ(r.look.rotationX, 40);
  EXPECT_FLOAT_EQ(r.look.rotationY, 20);
}

TEST(LookSettings, TheHorizontalSensitivityScalesTheBaseTheSightsRecomputeFrom) {
  // The base of 4 times 1.5 gives 6, so a drag of 10 turns the view by 60.
  Rig r({{"lookHorizontal", 150}});
  EXPECT_FLOAT_EQ(r.look.sensitivityAmt, 6) << "the sights' pass took the scaled base";
  EXPECT_FLOAT_EQ(r.look.sensitivity, 4) << "the scene's base itself stays";
  r.drag({10, 0});
  EXPECT_FLOAT_EQ(r.look.rotationX, 60);
}

TEST(LookSettings, AChangeTakesEffectWithoutAReload) {
  Rig r;
  r.t.settings().set("invertVertical", 1);
  r.t.settings().set("lookVertical", 25);
  // set() reaches only the store; this call carries the values to the objects already loaded. The
  // drag then gives 8 * 4 * 0.25 = 8, negative because inverted.
  applySettings(r.t.rt().scene(), r.t.rt().store());
  EXPECT_TRUE(r.hub.invertLookY);
  r.drag({0, 8});
  EXPECT_FLOAT_EQ(r.look.rotationY, -8);
}

}  // namespace
