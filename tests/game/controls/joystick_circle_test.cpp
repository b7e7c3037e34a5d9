/*
 * Drives a thumb joystick with simulated touches and checks the direction, force, images and
 * finger ownership that come out. Each test presses, moves or lifts numbered fingers through the
 * runtime and then reads the joystick's fields directly. Most results are read straight after the
 * touch call, but a release and a landing in dynamic mode need a further frame. Settings such as
 * the force type are therefore written before the first press.
 */
#include "game/controls/JoystickCircle.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/game/controls/controls_fixture.h"

namespace {

using controls_testing::ControlsRuntime;

// The fixture's joystick: centre (256, 200), radius 160 (scale 0.25 of a 1280 wide screen).
constexpr eng::Vec2 kCentre{256, 200};
constexpr float kRadius = 160;

class ThumbJoystick : public ::testing::Test {
 protected:
  // Must stay the first member: members are initialised in declaration order, and the references
  // below are looked up in this runtime.
  ControlsRuntime t{"joysticks"};
  JoystickCircle& stick = t.at<JoystickCircle>("Stick");
  JoystickCircle& follower = t.at<JoystickCircle>("Follower");
  // The circle image sits on the same object as the joystick, while the knob is a child of it.
  eng::ScreenImage& circle = t.at<eng::ScreenImage>("Stick");
  eng::ScreenImage& knob = t.at<eng::ScreenImage>("Stick/Knob");
};

TEST_F(ThumbJoystick, ItsRadiusIsHalfTheCirclesOnScreenWidthWhenNoRatioIsGiven) {
  t.frames(1);
  EXPECT_FLOAT_EQ(stick.radiusThumbArea, 160);
  EXPECT_FLOAT_EQ(follower.radiusThumbArea, 128) << "a ratio of the width wins";
  EXPECT_EQ(stick.positionInitialThumbArea, kCentre);
  EXPECT_EQ(stick.guiThumbArea.get(), &circle);
  EXPECT_EQ(stick.guiThumbFinger.get(), &knob);
}

struct Curve {
  OutputForceType type;
  float force;
  friend void PrintTo(const Curve& c, std::ostream* os) {
    *os << "type " << static_cast<int>(c.type) << " -> " << c.force;
  }
};

class ForceCurves : public ThumbJoystick, public ::testing::WithParamInterface<Curve> {};

TEST_P(ForceCurves, AFingerAtHalfTheRadiusGivesTheCurvesValue) {
  // Set before the press, because the force is read right after it with no further frame.
  stick.forceOutputType = GetParam().type;
  t.press(1, kCentre + eng::Vec2(kRadius / 2, 0));
  // The tolerance has to cover the rounding of the exponential value, which is 0.37754 before it
  // is cut to four digits.
  EXPECT_NEAR(stick.outputForce, GetParam().force, 1e-4);
  // The angle is measured from straight up towards the right, so a finger due right gives a
  // quarter turn.
  EXPECT_NEAR(stick.outputAngleRad, M_PI / 2, 1e-6);
  EXPECT_EQ(knob.inset.x, kRadius / 2) << "inside the rim the knob sits under the finger";
}

std::string nameOfCurve(const ::testing::TestParamInfo<Curve>& info) {
  // Indexed by the enum's numeric value, so a new type in the suite needs its name here or the
  // lookup runs past the end.
  constexpr const char* kNames[] = {"Linear", "Cubic", "Exponential"};  // in the enum's order
  return kNames[int(info.param.type)];
}

// The finger is 80 of 160 pixels out, a ratio of 0.5. Linear gives the ratio itself, 0.25 is the
// ratio squared, and 0.3775 is (e^0.5 - 1) / (e - 1).
INSTANTIATE_TEST_SUITE_P(Joystick, ForceCurves,
                         ::testing::Values(Curve{OutputForceType::Linear, 0.5f},
                                           Curve{OutputForceType::Cubic, 0.25f},
                                           Curve{OutputForceType::Exponential, 0.3775f}),
                         nameOfCurve);

TEST_F(ThumbJoystick, AFingerTwoRadiiAwayGivesFullForceAndStopsTheKnobOnTheRim) {
  // The finger lands at x = 576, 320 pixels from the centre. The ratio of 2 must be cut to 1, and
  // the knob's offset to 160.
  t.press(1, kCentre + eng::Vec2(2 * kRadius, 0));
  EXPECT_NEAR(stick.outputAngleRad, M_PI / 2, 1e-6);
  EXPECT_NEAR(stick.outputXY.x, 1, 1e-6);
  EXPECT_NEAR(stick.outputXY.y, 0, 1e-6);
  EXPECT_EQ(stick.outputForce, 1);
  EXPECT_NEAR(knob.inset.x, kRadius, 1e-3);
  EXPECT_NEAR(knob.inset.y, 0, 1e-3);
  EXPECT_EQ(knob.inset.width, 40) << "the knob's size never changes";
}

TEST_F(ThumbJoystick, TheAngleIsZeroStraightUpAndTheDirectionIsAUnitVector) {
  t.press(1, kCentre + eng::Vec2(0, 40));
  EXPECT_NEAR(stick.outputAngleRad, 0, 1e-6);
  EXPECT_NEAR(stick.outputXY.y, 1, 1e-6);
  t.move(1, kCentre + eng::Vec2(-30, -30));
  // Down and left by equal amounts is 135 degrees anticlockwise from up, hence the negative sign.
  EXPECT_NEAR(stick.outputAngleRad, -3 * M_PI / 4, 1e-6);
  EXPECT_NEAR(glm::length(stick.outputXY), 1, 1e-6);
}

TEST_F(ThumbJoystick, InDynamicModeTheCircleJumpsToTheFingerAndTheOutputsWaitAFrame) {
  stick.isDynamicLocation = true;
  eng::Vec2 landing{400, 500};
  t.press(1, landing);
  EXPECT_EQ(stick.outputXY, eng::Vec2(0, 0));
  // The image position is a fraction of the screen: 400 / 1280 = 0.3125 and 500 / 800 = 0.625.
  EXPECT_EQ(circle.position, landing / eng::Vec2(1280, 800));
  EXPECT_EQ(knob.position, circle.position);
  EXPECT_EQ(stick.positionInitialThumbArea, landing);
  t.frames(1);
  // The centre has moved under the finger, so the offset is zero. The direction then reads as
  // angle 0, straight up, and only the zero force tells that nothing is pushed.
  EXPECT_EQ(stick.outputXY, eng::Vec2(0, 1));
  EXPECT_EQ(stick.outputForce, 0);
}

TEST_F(ThumbJoystick, ASecondFingerInTheAreaIsIgnoredWhileItIsHeld) {
  t.press(1, kCentre + eng::Vec2(40, 0));
  // This finger is straight below the centre, so taking it over would turn the x direction checked
  // below from 1 to 0.
  t.press(2, kCentre + eng::Vec2(0, -80));
  EXPECT_EQ(stick.lastFingerId, 1);
  EXPECT_NEAR(stick.outputXY.x, 1, 1e-6);
}

TEST_F(ThumbJoystick, AFingerSlidingInFromOutsideClaimsItAsALandingOneWould) {
  t.press(1, {900, 200});
  // An id of -1 means that no finger holds the joystick.
  EXPECT_EQ(stick.lastFingerId, -1);
  t.move(1, {300, 200});
  EXPECT_EQ(stick.lastFingerId, 1);
  EXPECT_GT(stick.outputForce, 0);
}

TEST_F(ThumbJoystick, TheHoldingFingerLeavingTheAreaResetsItAndComingBackClaimsItAgain) {
  t.press(1, kCentre + eng::Vec2(40, 0));
  // The finger stays down but is now outside the area, which has to release the joystick without a
  // lift.
  t.move(1, {700, 200});
  EXPECT_EQ(stick.lastFingerId, -1);
  EXPECT_EQ(stick.outputXY, eng::Vec2(0, 0));
  EXPECT_EQ(stick.outputForce, 0);
  t.move(1, kCentre + eng::Vec2(-40, 0));
  EXPECT_EQ(stick.lastFingerId, 1);
  EXPECT_NEAR(stick.outputXY.x, -1, 1e-6);
}

TEST_F(ThumbJoystick, AnotherFingerStillInsideTakesOverWhenTheHoldingOneLeaves) {
  t.press(1, kCentre + eng::Vec2(40, 0));
  t.press(2, kCentre + eng::Vec2(0, 80));
  // The hand-over happens within this one move: finger 2 is straight above the centre, so y
  // becomes 1 without an idle frame in between.
  t.move(1, {700, 200});
  EXPECT_EQ(stick.lastFingerId, 2);
  EXPECT_NEAR(stick.outputXY.y, 1, 1e-6);
}

TEST_F(ThumbJoystick, ItIsReleasedInTheFrameAfterTheHoldingFingerIsLifted) {
  t.press(1, kCentre + eng::Vec2(40, 0));
  t.lift(1, kCentre + eng::Vec2(40, 0));
  EXPECT_EQ(stick.lastFingerId, 1) << "an ended touch is still listed in its frame";
  t.frames(1);
  EXPECT_EQ(stick.lastFingerId, -1);
  EXPECT_EQ(stick.outputXY, eng::Vec2(0, 0));
}

TEST_F(ThumbJoystick, TheImagesFadeInWhileHeldAndOutWhenReleasedAndTheKnobGlidesBack) {
  t.frames(1);
  EXPECT_EQ(circle.color.a, 0);
  EXPECT_EQ(knob.color.a, 0);
  t.press(1, kCentre + eng::Vec2(100, 0));
  // Half a second is enough for the fade in to finish, which for the circle is an alpha of 0.8 and
  // for the knob 1.
  t.seconds(0.5f);
  EXPECT_FLOAT_EQ(circle.color.a, 0.8f);
  EXPECT_FLOAT_EQ(knob.color.a, 1);
  t.lift(1, kCentre + eng::Vec2(100, 0));
  // The release is only noticed in the first of these frames, so few are left for the glide and
  // the knob is caught partway.
  t.frames(3);
  EXPECT_GT(knob.inset.x, 0);
  EXPECT_LT(knob.inset.x, 100) << "on its way back";
  EXPECT_GT(circle.color.a, 0);
  t.seconds(0.5f);
  EXPECT_EQ(knob.inset.x, 0);
  EXPECT_EQ(circle.color.a, 0);
  EXPECT_EQ(knob.color.a, 0);
}

TEST_F(ThumbJoystick, AlwaysVisibleImagesNeverFadeButTheKnobStillGlidesBack) {
  // Both flags are set before any frame has run, so that no fade is ever started and the routine
  // count below can be exact.
  stick.isThumbAreaAlwaysVisible = stick.isThumbFingerAlwaysVisible = true;
  t.find("Follower").setActive(false);  // its routines would count too
  t.press(1, kCentre + eng::Vec2(100, 0));
  EXPECT_FLOAT_EQ(circle.color.a, 0.8f);
  EXPECT_EQ(t.rt().scheduler().routineCount(), 0);
  t.lift(1, kCentre + eng::Vec2(100, 0));
  t.frames(1);
  EXPECT_EQ(t.rt().scheduler().routineCount(), 1) << "only the glide back";
  t.seconds(0.3f);
  EXPECT_EQ(knob.inset.x, 0);
  EXPECT_FLOAT_EQ(circle.color.a, 0.8f);
  EXPECT_FLOAT_EQ(knob.color.a, 1);
}

TEST_F(ThumbJoystick, WhileHeldItSwitchesTheOtherJoystickOnAndOffWhenReleased) {
  follower.isActive = false;
  t.press(1, kCentre + eng::Vec2(40, 0));
  // The follower itself gets no touch here; its flag changes because the first joystick is held.
  EXPECT_TRUE(follower.isActive);
  t.move(1, {700, 200});
  EXPECT_FALSE(follower.isActive);
}

TEST_F(ThumbJoystick, AnInactiveJoystickIgnoresTouches) {
  follower.isActive = false;
  t.press(1, {1000, 200});
  t.move(1, {1050, 250});
  EXPECT_EQ(follower.lastFingerId, -1);
  EXPECT_EQ(follower.outputForce, 0);
}

TEST_F(ThumbJoystick, AnUnknownForceTypeIsLoggedAndLeavesTheForceAsItWas) {
  // A value outside the named ones, to reach the branch for unknown types.
  stick.forceOutputType = static_cast<OutputForceType>(7);
  t.press(1, kCentre + eng::Vec2(40, 0));
  // Exactly one line, as the press has run a single frame with the finger down.
  EXPECT_EQ(t.logCount("Error - Unknown output force Type 7"), 1);
  EXPECT_EQ(stick.outputForce, 0);
  EXPECT_NEAR(stick.outputXY.x, 1, 1e-6) << "the direction is still computed";
}

TEST_F(ThumbJoystick, DisableHidesItsObject) {
  stick.Disable();
  EXPECT_FALSE(t.find("Stick").activeSelf());
}

}  // namespace
