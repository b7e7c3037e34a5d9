// The on-screen controls as the maps get them: the game's own template, loaded with a player.
#include <gtest/gtest.h>

#include "game/controls/ControllerGUIButton.h"
#include "game/controls/HubRelay.h"
#include "game/controls/InputControl.h"
#include "game/controls/JoystickArrows.h"
#include "tests/game/controls/controls_fixture.h"

namespace {

using controls_testing::ControlsRuntime;

class TouchControls : public ::testing::Test {
 protected:
  ControlsRuntime t{"rig"};
  InputControl& hub = t.at<InputControl>("Player");

  // One frame runs before each test, so the controls are wired and laid out when their fields and
  // rectangles are read.
  void SetUp() override { t.frames(1); }
};

TEST_F(TouchControls, TheJoystickIsWiredToItsOwnImagesAndTheMapsHub) {
  auto& stick = t.at<JoystickCircle>("TouchControls/Joystick");
  EXPECT_EQ(stick.guiThumbFinger.get(), &t.at<eng::ScreenImage>("TouchControls/Joystick/Knob"));
  EXPECT_FLOAT_EQ(stick.radiusThumbArea, 96);
  auto& arrows = t.at<JoystickArrows>("TouchControls/Joystick");
  EXPECT_EQ(arrows.joystick.get(), &stick);
  EXPECT_EQ(arrows.hub.get(), &hub);
  EXPECT_EQ(t.at<HubRelay>("TouchControls").hub.get(), &hub);
}

TEST_F(TouchControls, TheKnobSitsUnderTheThumbAndTheCircleAroundWhereItLanded) {
  t.press(1, {150, 200});
  // The thumb is now 30 right and 40 up from where it landed, 50 pixels in all. That is inside the
  // radius of 96, so the knob is not stopped at the rim.
  t.move(1, {180, 240});
  eng::Rect circle = t.at<eng::ScreenImage>("TouchControls/Joystick").pixelRect();
  eng::Rect knob = t.at<eng::ScreenImage>("TouchControls/Joystick/Knob").pixelRect();
  EXPECT_NEAR(circle.x + circle.width / 2, 150, 1e-3);
  EXPECT_NEAR(circle.y + circle.height / 2, 200, 1e-3);
  EXPECT_NEAR(knob.x + knob.width / 2, 180, 1e-3);
  EXPECT_NEAR(knob.y + knob.height / 2, 240, 1e-3);
}

TEST_F(TouchControls, NoButtonLiesInTheLookAreaOrTheJoysticksArea) {
  eng::Rect look = hub.Aiming->AreaTouch;
  for (const char* name : {"Fire", "Scope", "Jump", "Reload", "PreviousWeapon", "NextWeapon"}) {
    eng::Rect r = t.at<eng::ScreenImage>(std::string("TouchControls/") + name).pixelRect();
    // False as soon as the button starts right of the look area or above it, and either is enough
    // to rule out an overlap. A button left of or below the area would be reported as overlapping.
    bool overlapsLook = r.x < look.x + look.width && r.y < look.y + look.height;
    EXPECT_FALSE(overlapsLook) << name;
    EXPECT_GT(r.x, 320) << name;
    EXPECT_TRUE(t.at<ControllerGUIButton>(std::string("TouchControls/") + name).imageOver != "")
        << name << " must look pressed for the hub to see it";
  }
}

TEST_F(TouchControls, EachButtonFeedsItsFieldOfTheHub) {
  struct Case {
    const char* button;
    eng::Vec2 at;
    bool InputControl::*field;
  };
  // The fields are given as member pointers, so one loop can check them all. The reload button
  // feeds useHold, the same field as using things.
  for (Case c : {Case{"Fire", {1150, 120}, &InputControl::fireHold},
                 Case{"Scope", {1075, 285}, &InputControl::zoomHold},
                 Case{"Reload", {1205, 415}, &InputControl::useHold},
                 Case{"PreviousWeapon", {1064, 542}, &InputControl::selectPrevPress},
                 Case{"NextWeapon", {1200, 542}, &InputControl::selectNextPress}}) {
    t.press(1, c.at);
    // The hub's fields are checked one frame after the touch, both here and after the lift. The
    // lift also frees finger 1 for the next button.
    t.frames(1);
    EXPECT_TRUE(hub.*c.field) << c.button;
    t.lift(1, c.at);
    t.frames(1);
    EXPECT_FALSE(hub.*c.field) << c.button;
  }
}

TEST_F(TouchControls, TheJumpButtonAsksTheHubForAJump) {
  t.press(1, {1205, 285});
  // Read with no extra frame, unlike the fields above, because the request lasts only until the
  // hub's next pass. The frame run by the lift is enough to clear it.
  EXPECT_TRUE(hub.jumpPress) << "until the hub's next pass";
  t.lift(1, {1205, 285});
  EXPECT_FALSE(hub.jumpPress);
}

}  // namespace
