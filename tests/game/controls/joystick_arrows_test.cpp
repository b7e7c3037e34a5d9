/*
 * Sets or drags the joystick and checks that its direction and force come out as arrow holds on
 * the input hub and, in the same frame, as the player's movement. Arrows are either down or up,
 * with separate levels for pressing and releasing, and a diagonal pull holds two. The hub's
 * handlers are called when an arrow changes.
 */
#include "game/controls/JoystickArrows.h"

#include <gtest/gtest.h>

#include "tests/game/controls/controls_fixture.h"

namespace {

using controls_testing::ControlsRuntime;

class Arrows : public ::testing::Test {
 protected:
  ControlsRuntime t{"rig"};
  JoystickCircle& stick = t.at<JoystickCircle>("TouchControls/Joystick");
  InputControl& hub = t.at<InputControl>("Player");

  void SetUp() override { t.frames(1); }
  // With no finger down the joystick leaves its outputs alone, so a test can set its pull.
  void pull(eng::Vec2 direction, float force) {
    stick.outputXY = direction;
    stick.outputForce = force;
    t.frames(1);
  }
};

TEST_F(Arrows, AFullPullForwardWalksThePlayerForward) {
  pull({0, 1}, 1);
  EXPECT_TRUE(hub.forwardHold);
  EXPECT_EQ(hub.moveY, 1);
  pull({0, 0}, 0);
  EXPECT_FALSE(hub.forwardHold);
  EXPECT_EQ(hub.moveY, 0);
}

TEST_F(Arrows, AnArrowGoesDownPastPressAtAndComesUpOnlyUnderReleaseAt) {
  // The press level lies between 0.4 and 0.6 and the release level between 0.2 and 0.4; the gap
  // keeps a trembling thumb from flickering the arrow.
  pull({1, 0}, 0.4f);
  EXPECT_FALSE(hub.rightHold) << "0.4 is not enough to press";
  pull({1, 0}, 0.6f);
  EXPECT_TRUE(hub.rightHold);
  pull({1, 0}, 0.4f);
  EXPECT_TRUE(hub.rightHold) << "but enough to keep it down";
  pull({1, 0}, 0.2f);
  EXPECT_FALSE(hub.rightHold);
  EXPECT_EQ(t.logCount("FalseHere"), 1) << "the handler is called on changes only";
}

TEST_F(Arrows, AFullDiagonalHoldsTwoArrows) {
  pull({-0.7071f, -0.7071f}, 1);
  EXPECT_TRUE(hub.leftHold);
  EXPECT_TRUE(hub.backHold);
  EXPECT_EQ(hub.moveX, -1);
  EXPECT_EQ(hub.moveY, -1);
}

TEST_F(Arrows, ReleasingBackKeepsTheSideArrowThatIsStillHeld) {
  pull({-0.7071f, -0.7071f}, 1);
  pull({-1, 0}, 1);
  EXPECT_FALSE(hub.backHold);
  EXPECT_TRUE(hub.leftHold) << "pressed again after the hub's back release let go of it";
  EXPECT_EQ(hub.moveX, -1);
}

TEST_F(Arrows, AFlickFromOneSideToTheOtherEndsWithTheNewSideDown) {
  pull({-1, 0}, 1);
  pull({1, 0}, 1);
  EXPECT_FALSE(hub.leftHold);
  EXPECT_TRUE(hub.rightHold);
}

TEST_F(Arrows, PuttingTheControlsAwayReleasesEveryHeldArrow) {
  pull({0.7071f, 0.7071f}, 1);
  t.find("TouchControls").setActive(false);
  // No frame runs in between, so the release must happen during the deactivation itself.
  EXPECT_FALSE(hub.rightHold || hub.forwardHold);
}

TEST_F(Arrows, AThumbDraggedUpOnTheJoystickWalksThePlayerForward) {
  t.press(1, {150, 200});
  t.move(1, {150, 300});
  EXPECT_EQ(hub.moveY, 1);
  t.lift(1, {150, 300});
  // An ended touch is still listed in its own frame, so the stick lets go one frame later.
  t.frames(1);
  EXPECT_EQ(hub.moveY, 0);
}

}  // namespace
