/*
 * Turns a view with simulated drags and a gamepad stick and checks the yaw and pitch it aims for.
 * Input moves the targets rotationX and rotationY at once, while the view itself eases towards
 * them, so tests of the view let a second pass first. Pitch is held within 85 degrees either way
 * together with any pending recoil, and yaw wraps by a full turn. The last suite checks the angle
 * clamp on its own.
 */
#include "game/controls/SmoothMouseLook.h"

#include <gtest/gtest.h>

#include "tests/game/controls/controls_fixture.h"
#include "tests/support/case_name.h"

namespace {

using controls_testing::ControlsRuntime;

constexpr eng::Vec2 kLookArea{640, 400};

// On a 160 dpi screen, where a dp is a pixel and the sensitivity degrees a pixel.
class Look : public ::testing::Test {
 protected:
  ControlsRuntime t{"rig"};
  SmoothMouseLook& look = t.at<SmoothMouseLook>("View");
  eng::SceneObject& view = t.find("View");

  void SetUp() override {
    t.rt().setDpi(eng::kDpPerInch);
    // Lets the look run once at the new density before a test reads or changes it.
    t.frames(1);
  }
  // Leaves finger 1 down, so a test can go on with further moves. Their positions are absolute,
  // and only the difference from the last one turns the view.
  void drag(eng::Vec2 by) {
    t.press(1, kLookArea);
    t.move(1, kLookArea + by);
  }
  // Reads the eased rotation of the view, not the target in rotationX.
  float viewYaw() { return eng::eulerDegreesFromQuat(view.worldRotation()).y; }
};

TEST_F(Look, ItReadsTheHubOfThePlayerTheMainCamerasRigNames) {
  EXPECT_EQ(look.playerObj.get(), &t.find("Player"));
  EXPECT_EQ(look.InputComponent.get(), &t.at<InputControl>("Player"));
}

TEST_F(Look, ADragOfTenPixelsRightTurnsTheTargetYawByTenTimesTheSensitivity) {
  drag({10, 0});
  EXPECT_FLOAT_EQ(look.rotationX, look.sensitivityAmt * 10);
  EXPECT_FLOAT_EQ(look.rotationX, 40);
  t.seconds(1);
  EXPECT_NEAR(viewYaw(), 40, 0.01) << "the view eases onto the target, turning right";
  EXPECT_GT(view.forward().x, 0);
}

TEST_F(Look, ADragUpTiltsTheViewUpAndStopsAt85Degrees) {
  drag({0, 5});
  EXPECT_FLOAT_EQ(look.rotationY, 20);
  // This adds 25 pixels to the 5 already dragged, so the pitch would reach 20 + 100 = 120 degrees
  // without the limit.
  t.move(1, kLookArea + eng::Vec2(0, 30));
  EXPECT_EQ(look.rotationY, 85);
  EXPECT_EQ(look.inputY, 85);
  t.seconds(1);
  EXPECT_GT(view.forward().y, 0.99f);
}

// The limit has to act before any remainder by 360 is taken, or 100 pixels at 4 degrees each would
// come out as 40.
TEST_F(Look, EvenAFlickOfMoreThanATurnInOneFrameStopsThePitchAtTheLimit) {
  drag({0, 100});
  EXPECT_EQ(look.rotationY, 85) << "400 degrees of pitch must not wrap to 40";
}

TEST_F(Look, APendingKickNarrowsThePitchSoThatPitchAndKickStayWithinTheLimits) {
  look.rotationY = 84;
  look.recoilY = 5;
  t.frames(1);
  // A kick of 5 lowers the upper limit to 85 - 5 = 80, so the pitch of 84 is cut to 80 and the sum
  // in inputY is exactly 85.
  EXPECT_EQ(look.rotationY, 80);
  EXPECT_EQ(look.inputY, 85);
  EXPECT_EQ(look.recoilY, 5) << "the kick stays pending while there is room for it";
}

TEST_F(Look, AKickWithNoRoomLeftIsTakenIntoThePitch) {
  look.recoilY = 5;
  // Asks for 120 degrees, far past the limit. Pitch ends at 85 with no kick left, where the test
  // above ends at 80 with 5 still pending.
  drag({0, 30});
  EXPECT_EQ(look.recoilY, 0);
  EXPECT_EQ(look.rotationY, 85);
}

TEST_F(Look, ADragThatBeginsOutsideTheAreaIsNeverTracked) {
  t.press(1, {640, 780});
  t.move(1, {650, 500});
  // A second move, so that there is an earlier position to measure from: if tracked, these 50
  // pixels would turn the view by 200 degrees.
  t.move(1, {700, 500});
  EXPECT_EQ(look.rotationX, 0);
  EXPECT_EQ(look.rotationY, 0);
}

TEST_F(Look, YawWrapsBy360BeyondItsLimits) {
  look.rotationX = 370;
  t.frames(1);
  EXPECT_FLOAT_EQ(look.rotationX, 10);
}

TEST_F(Look, WhilePausedNeitherTheViewNorTheLookStateMoves) {
  drag({10, 0});
  // Taken while the view is still easing towards 40, so an exact match later shows that the easing
  // stops too.
  eng::Quat before = view.worldRotation();
  t.rt().time().setTimeScale(0);
  t.move(1, kLookArea + eng::Vec2(50, 20));
  t.frames(3);
  EXPECT_FLOAT_EQ(look.rotationX, 40);
  EXPECT_EQ(look.rotationY, 0);
  EXPECT_EQ(view.worldRotation(), before);
}

TEST_F(Look, TheSliderSetsTheSensitivityAndWritesOneLogLine) {
  look.sliderValues();
  EXPECT_EQ(t.logCount("valuessssss2.5"), 1);
  t.frames(2);
  EXPECT_FLOAT_EQ(look.sensitivityAmt, 2.5f) << "it outlives the sights' recomputation";
}

// The right stick held for half a second: at full tilt as a finger dragging stickDragSpeed
// dp a second, through the sensitivity, the settings' scales and the inversion.
struct StickCase {
  eng::Vec2 stick;
  bool invert;
  float sensitivityScale, pitchScale;
  float yaw, pitch;
  friend void PrintTo(const StickCase& c, std::ostream* os) {
    *os << "stick (" << c.stick.x << ", " << c.stick.y << ")" << (c.invert ? " inverted" : "")
        << " scales " << c.sensitivityScale << "/" << c.pitchScale;
  }
};

class Stick : public Look, public ::testing::WithParamInterface<StickCase> {};

// A tilt of 0.15 turns nothing and 0.625 turns at half the full rate. That fits a dead zone of
// 0.25 with the rest rescaled: (0.625 - 0.25) / 0.75 = 0.5.
TEST_P(Stick, TurnsTheViewAtARateFromTheSettings) {
  const StickCase& c = GetParam();
  look.sensitivityScale = c.sensitivityScale;
  look.pitchScale = c.pitchScale;
  t.at<InputControl>("Player").invertLookY = c.invert;
  t.rt().input().setAxis("Joystick Look X", c.stick.x);
  t.rt().input().setAxis("Joystick Look Y", c.stick.y);
  // Thirty frames make up the half second that the expected angles are worked out for.
  t.frames(30);
  EXPECT_NEAR(look.rotationX, c.yaw, 0.01);
  EXPECT_NEAR(look.rotationY, c.pitch, 0.01);
}

// 4 degrees a dp, 30 dp a second, half a second: 60 degrees at full tilt.
INSTANTIATE_TEST_SUITE_P(Look, Stick,
                         ::testing::Values(StickCase{{0, 0}, false, 1, 1, 0, 0},
                                           StickCase{{0.15f, -0.15f}, false, 1, 1, 0, 0},
                                           StickCase{{1, 0}, false, 1, 1, 60, 0},
                                           StickCase{{-1, 0}, false, 0.5f, 1, -30, 0},
                                           StickCase{{0, 0.625f}, false, 1, 1, 0, 30},
                                           StickCase{{0, 1}, true, 1, 1, 0, -60},
                                           StickCase{{0, 1}, false, 1, 0.5f, 0, 30}),
                         testing_support::PrintedName());

struct ClampCase {
  float angle, min, max, result;
  friend void PrintTo(const ClampCase& c, std::ostream* os) {
    *os << c.angle << " in [" << c.min << ", " << c.max << "] -> " << c.result;
  }
};

class ClampAngle : public ::testing::TestWithParam<ClampCase> {};

// The order matters: -400 leaves a remainder of -40, which is within the limits, whereas clamping
// first would give -360. The remainder keeps the sign of the angle.
TEST_P(ClampAngle, TakesTheRemainderBy360ThenClamps) {
  const ClampCase& c = GetParam();
  EXPECT_FLOAT_EQ(SmoothMouseLook::ClampAngle(c.angle, c.min, c.max), c.result);
}

INSTANTIATE_TEST_SUITE_P(Look, ClampAngle,
                         ::testing::Values(ClampCase{-400, -360, 360, -40},
                                           ClampCase{100, -85, 85, 85},
                                           ClampCase{370, -360, 360, 10},
                                           ClampCase{-100, -85, 85, -85},
                                           ClampCase{-720, -360, 360, 0}),
                         testing_support::PrintedName());

}  // namespace
