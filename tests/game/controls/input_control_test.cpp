/*
 * Checks how the player's input hub turns touches, gamepad axes, named buttons and the handlers of
 * on-screen arrows into its move, look, hold and press fields. Most tests share a fixture that
 * loads the touch controls with a player. They feed in some input or call a handler, usually run a
 * frame so that the hub makes its pass, and then read its fields. Handlers write their fields at
 * once, while a pass works many of them out again, so it matters whether a frame lies between a
 * call and a check. The dead zone is tried apart from the scene, on a table of vectors.
 */
#include "game/controls/InputControl.h"

#include <gtest/gtest.h>

#include "engine/core/format.h"
#include "game/controls/JoystickArrows.h"
#include "kit/player_input_source.h"
#include "tests/game/controls/controls_fixture.h"
#include "tests/support/case_name.h"

namespace {

using controls_testing::ControlsRuntime;

// Centres of the template's buttons on the 1280 x 800 test screen, and a point of the look area.
constexpr eng::Vec2 kFire{1150, 120};
constexpr eng::Vec2 kNextWeapon{1200, 542};
// The middle of the screen, with y counted up from the bottom. The look area spans x from about
// 233 to 1001 and y from 0 to 720, so this point is inside it and both buttons lie to its right.
constexpr eng::Vec2 kLookArea{640, 400};

class Hub : public ::testing::Test {
 protected:
  ControlsRuntime t{"rig"};
  // Bound from t, so it must stay declared after it. The reference is good only while the scene
  // loaded in t is.
  InputControl& hub = t.at<InputControl>("Player");

  // The hub's own pass, without the joystick's arrows.
  void SetUp() override {
    t.at<JoystickArrows>("TouchControls/Joystick").setEnabled(false);
    t.frames(1);
  }
};

TEST_F(Hub, WithNothingTouchedEveryPassYieldsNoMovementAndNoLook) {
  t.frames(3);
  EXPECT_EQ(hub.moveX, 0);
  EXPECT_EQ(hub.moveY, 0);
  EXPECT_EQ(hub.lookX, 0);
  EXPECT_EQ(hub.lookY, 0);
  EXPECT_FALSE(hub.fireHold);
}

TEST_F(Hub, TheLookAreaIsTheMiddleOfTheScreenBelowTheTopStrip) {
  const eng::Rect& a = hub.Aiming->AreaTouch;
  EXPECT_FLOAT_EQ(a.x, 0.182f * 1280);
  EXPECT_FLOAT_EQ(a.width, 0.6f * 1280);
  EXPECT_EQ(a.y, 0);
  // 720 of the 800 pixels leaves a strip of 80 at the top that does not turn the view.
  EXPECT_FLOAT_EQ(a.height, 720);
}

TEST_F(Hub, LeftThenRightWithoutReleasesLeavesOnlyRight) {
  hub.leftOn();
  hub.RightOn();
  EXPECT_FALSE(hub.leftHold);
  EXPECT_TRUE(hub.rightHold);
  t.frames(1);
  // The held arrow becomes 1 in moveXButton, and with no other input moveX takes the same value.
  EXPECT_EQ(hub.moveXButton, 1);
  EXPECT_EQ(hub.moveX, 1);
  EXPECT_EQ(t.logCount("Truehere"), 1);
  EXPECT_EQ(t.logCount("FalseHere"), 1);
}

TEST_F(Hub, PressingBackTurnsForwardOffAndReleasingBackReleasesEveryArrow) {
  hub.fwdOn();
  hub.leftOn();
  hub.backDown();
  EXPECT_FALSE(hub.forwardHold);
  EXPECT_TRUE(hub.backHold);
  t.frames(1);
  EXPECT_EQ(hub.moveY, -1);
  // Here backOn is the release and backDown the press, whatever the names suggest. It lets go of
  // left too, which had no release of its own.
  hub.backOn();
  EXPECT_FALSE(hub.leftHold || hub.rightHold || hub.forwardHold || hub.backHold);
}

TEST_F(Hub, BackThenForwardHoldsBothAndSoNeitherMoves) {
  hub.backDown();
  // The order matters: pressing back clears forward, as the test above shows, but pressing forward
  // leaves back held. The two then cancel to 0, and releasing forward brings back's -1 through.
  hub.fwdOn();
  t.frames(1);
  EXPECT_TRUE(hub.forwardHold && hub.backHold);
  EXPECT_EQ(hub.moveYButton, 0);
  hub.fwdOff();
  t.frames(1);
  EXPECT_EQ(hub.moveYButton, -1);
}

struct DeadZoneCase {
  eng::Vec2 in, out;
  friend void PrintTo(const DeadZoneCase& c, std::ostream* os) {
    *os << eng::formatVec(c.in) << " -> " << eng::formatVec(c.out);
  }
};

class DeadZone : public ::testing::TestWithParam<DeadZoneCase> {};

// With a zone of 0.25, a length of 0.625 becomes (0.625 - 0.25) / (1 - 0.25) = 0.5, so output
// starts from 0 at the zone's edge instead of jumping. A full push stays 1, and (0.6, 0.8), whose
// length is 1, keeps its direction. The zero vector must come out as zero, not as a division by
// its length.
TEST_P(DeadZone, TheRadialDeadZoneRescalesWhatLiesBeyondIt) {
  eng::Vec2 v = InputControl::applyDeadzone(GetParam().in, 0.25f);
  EXPECT_NEAR(v.x, GetParam().out.x, 1e-6);
  EXPECT_NEAR(v.y, GetParam().out.y, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Hub, DeadZone,
                         ::testing::Values(DeadZoneCase{{0.2f, 0}, {0, 0}},
                                           DeadZoneCase{{0, 0}, {0, 0}},
                                           DeadZoneCase{{0.625f, 0}, {0.5f, 0}},
                                           DeadZoneCase{{0, -1}, {0, -1}},
                                           DeadZoneCase{{0.6f, 0.8f}, {0.6f, 0.8f}}),
                         testing_support::PrintedName());

TEST_F(Hub, TheGamepadStickMovesThroughTheDeadZone) {
  t.rt().input().setAxis("Joystick Move X", 0.625f);
  t.frames(1);
  // The same sum as in the table: 0.625 comes out as 0.5, so the hub applies a zone of 0.25 to the
  // stick.
  EXPECT_FLOAT_EQ(hub.moveX, 0.5f);
}

TEST_F(Hub, AFingerOnTheFireButtonHoldsFireUntilItSlidesOff) {
  t.press(1, kFire);
  t.frames(1);
  EXPECT_TRUE(hub.fireHold);
  EXPECT_TRUE(hub.fireModePress);
  t.move(1, kFire + eng::Vec2(10, 10));
  t.frames(5);
  EXPECT_TRUE(hub.fireHold) << "still on the button";
  // This point is off the button but inside the look area; the finger was never lifted.
  t.move(1, {900, 120});
  t.frames(1);
  EXPECT_FALSE(hub.fireHold);
  t.move(1, kFire);
  t.frames(1);
  EXPECT_FALSE(hub.fireHold) << "sliding back does not press it again";
}

TEST_F(Hub, AFireHandlerLastsOnlyUntilTheNextPass) {
  hub.fireOn();
  EXPECT_TRUE(hub.fireHold);
  // The pass sets fireHold from the button's real state, and no finger is on it.
  t.frames(1);
  EXPECT_FALSE(hub.fireHold);
}

TEST_F(Hub, HoldingTheNextWeaponButtonKeepsItsPressTrueInEveryFrame) {
  t.press(1, kNextWeapon);
  for (int i = 0; i < 4; ++i) {
    t.frames(1);
    // This press differs from those of named buttons, which last one frame: whoever reads it sees
    // true for as long as the finger stays down.
    EXPECT_TRUE(hub.selectNextPress) << "frame " << i;
  }
  EXPECT_FALSE(hub.selectPrevPress);
}

TEST_F(Hub, ADpadPushedFromLeftToRightPressesRightAndLeavesLeftsPressAsItWas) {
  eng::InputFeed& in = t.rt().input();
  in.setAxis("Xbox Dpad X", -1);
  t.frames(1);
  EXPECT_TRUE(hub.xboxDpadLeftPress);
  // The axis jumps from -1 to 1 without a frame at 0. Right's press and hold are set and left's
  // hold is cleared, but left's press is not touched, so for one frame both presses are true. It
  // clears once the axis is back at 0.
  in.setAxis("Xbox Dpad X", 1);
  t.frames(1);
  EXPECT_TRUE(hub.xboxDpadRightPress);
  EXPECT_TRUE(hub.xboxDpadRightHold);
  EXPECT_FALSE(hub.xboxDpadLeftHold);
  EXPECT_TRUE(hub.xboxDpadLeftPress) << "left's press keeps its value";
  t.frames(1);
  EXPECT_FALSE(hub.xboxDpadRightPress) << "a press lasts one frame";
  in.setAxis("Xbox Dpad X", 0);
  t.frames(1);
  EXPECT_FALSE(hub.xboxDpadLeftPress || hub.xboxDpadRightPress || hub.xboxDpadRightHold);
}

TEST_F(Hub, NamedButtonsAreHeldAndWentDownForOneFrame) {
  t.rt().input().setButton("Jump", true);
  t.rt().input().setButton("Select Weapon 0", true);
  t.frames(1);
  EXPECT_TRUE(hub.jumpHold);
  EXPECT_TRUE(hub.jumpPress);
  EXPECT_TRUE(hub.selectWeap0Press);
  EXPECT_FALSE(hub.selectWeap1Press);
  t.frames(1);
  EXPECT_TRUE(hub.jumpHold);
  EXPECT_FALSE(hub.jumpPress);
}

TEST_F(Hub, TheJoystickDirectionReachesMoveInputButNotTheMovement) {
  t.press(1, {150, 200});
  t.move(1, {150, 300});
  // A drag of 100 pixels straight up gives a full upward direction. With JoystickArrows switched
  // off by the fixture, nothing carries it on into moveX and moveY.
  EXPECT_NEAR(hub.moveInput.y, 1, 1e-6);
  EXPECT_EQ(hub.moveX, 0);
  EXPECT_EQ(hub.moveY, 0);
}

TEST_F(Hub, ADragInTheLookAreaGivesPixelsWithUpPositive) {
  t.press(1, kLookArea);
  t.move(1, kLookArea + eng::Vec2(10, 4));
  // The values are the finger's raw movement, 10 and 4 pixels, neither scaled nor limited to 1.
  EXPECT_EQ(hub.lookX, 10);
  EXPECT_EQ(hub.lookY, 4);
  t.frames(1);
  EXPECT_EQ(hub.lookX, 0) << "a finger at rest turns nothing";
}

TEST_F(Hub, WithoutItsJoystickThePassStopsBeforeTheButtons) {
  hub.joystick = {};
  t.press(1, kFire);
  t.frames(1);
  // The finger is on the fire button, so false here means that the pass ended before it looked at
  // the buttons.
  EXPECT_FALSE(hub.fireHold);
  // Only a minimum is checked, since each pass may log the error again.
  EXPECT_GT(t.logCount("error: Player: InputControl.joystick is missing"), 0);
}

TEST_F(Hub, TheKitReadsTheHubsFieldsAsThePlayersInput) {
  hub.fireOn();
  // No frame may run before this line, because the next pass would clear fireHold again.
  EXPECT_TRUE(kit::inputOf(t.find("Player")).fireHold);
}

}  // namespace
