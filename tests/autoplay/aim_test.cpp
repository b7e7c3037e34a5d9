/*
 * Checks the arithmetic that turns a direction into a yaw and pitch, and a wanted heading into a
 * drag in pixels. The Drags fixture adds a look component facing yaw 90 to an empty scene. Its
 * tests set rotation, kick and sensitivity by hand and run no frames, so the numbers going in are
 * exactly those written here.
 */
#include "tools/autoplay/aim.h"

#include <gtest/gtest.h>

#include "game/controls/SmoothMouseLook.h"
#include "tests/support/test_runtime.h"

namespace {

using autoplay::Heading;

TEST(Headings, YawGrowsTowardsPlusXAndPitchLookingUp) {
  EXPECT_NEAR(autoplay::headingOf({0, 0, 1}).yaw, 0, 1e-4);
  EXPECT_NEAR(autoplay::headingOf({1, 0, 0}).yaw, 90, 1e-4);
  // Straight behind is 180 and -180 alike, so the sign is left open.
  EXPECT_NEAR(std::fabs(autoplay::headingOf({0, 0, -1}).yaw), 180, 1e-4);
  EXPECT_NEAR(autoplay::headingOf({0, 1, 1}).pitch, 45, 1e-4);
  EXPECT_NEAR(autoplay::headingOf({0, -1, 1}).pitch, -45, 1e-4);
}

TEST(Turns, TakeTheShortWayRoundInEitherDirection) {
  EXPECT_FLOAT_EQ(autoplay::turn(10, 30), 20);
  // The plain difference is -340; a full circle added makes it 20.
  EXPECT_FLOAT_EQ(autoplay::turn(170, -170), 20);
  EXPECT_FLOAT_EQ(autoplay::turn(-170, 170), -20);
  EXPECT_FLOAT_EQ(autoplay::turn(0, 540), 180);
}

// A look of 4 degrees a dp on a screen of two pixels a dp: 2 degrees a pixel.
class Drags : public ::testing::Test {
 protected:
  testing_support::TestRuntime t{testing_support::fixtureData("engine")};
  SmoothMouseLook* lookOn = nullptr;
  void SetUp() override {
    t.rt().loadNow("empty");
    t.rt().setDpi(320);
    lookOn = t.rt().scene().create("View")->add<SmoothMouseLook>();
    lookOn->originalRotation = eng::quatFromEulerDegrees({0, 90, 0});
    lookOn->sensitivityAmt = 4;
  }
  SmoothMouseLook& look() { return *lookOn; }
};

TEST_F(Drags, TurnFromWhereTheLookIsGoingIncludingThePendingKick) {
  look().rotationX = 10;
  look().recoilX = 2;
  look().rotationY = 5;
  look().recoilY = 1;
  Heading target = autoplay::lookTarget(look());
  // The starting yaw of 90 plus 10 turned plus 2 of kick is 102, and the pitch is 5 plus 1.
  EXPECT_NEAR(target.yaw, 102, 1e-3);
  EXPECT_NEAR(target.pitch, 6, 1e-3);
  eng::Vec2 drag = autoplay::dragToward(look(), {110, 2}, 90);
  EXPECT_NEAR(drag.x, 8.0f / 2, 1e-4) << "pixels are degrees over the look's degrees a pixel";
  EXPECT_NEAR(drag.y, -4.0f / 2, 1e-4);
}

TEST_F(Drags, TurnAtMostTheGivenDegreesAFrameTheShortWayRound) {
  // The short way is 150 degrees left, cut to 12, which is 6 pixels.
  eng::Vec2 drag = autoplay::dragToward(look(), {-60, 0}, 12);
  EXPECT_NEAR(drag.x, -12.0f / 2, 1e-4) << "from 90 to -60 is 150 left or 210 right";
}

TEST_F(Drags, AreNoneWhileTheLookHasNoSensitivity) {
  look().sensitivityAmt = 0;
  EXPECT_EQ(autoplay::dragToward(look(), {0, 0}, 12), eng::Vec2(0, 0));
}

}  // namespace
