/*
 * Steps a scene with a player and a camera rig frame by frame and checks where the camera goes,
 * how it turns and how a landing dips it. The tests change what the rig reacts to, such as the
 * player's position, the body's lean and falling distance or the time scale, let frames run, then
 * read the rig's fields and the camera's transform. The expected numbers rest on frames of 1/60
 * second. One frame has run before each test begins, so the rig has already found its parts.
 */
#include "game/controls/CameraKick.h"

#include <gtest/gtest.h>

#include "engine/render/animator.h"
#include "tests/game/controls/controls_fixture.h"

namespace {

using controls_testing::ControlsRuntime;

class Rig : public ::testing::Test {
 protected:
  ControlsRuntime t{"rig"};
  CameraKick& rig = t.at<CameraKick>("View/MainCamera");
  eng::SceneObject& camera = t.find("View/MainCamera");
  eng::SceneObject& player = t.find("Player");
  kit::MovementBody& body = t.at<kit::MovementBody>("Player");

  void SetUp() override { t.frames(1); }
  // A landing is made by dropping fallingDistance from 3 to 0; the player itself does not move.
  void airborne(bool up) { body.fallingDistance = up ? 3.f : 0.f; }
};

TEST_F(Rig, ItFindsTheKitsPartsOnThePlayer) {
  EXPECT_EQ(rig.movementBody.get(), &body);
  EXPECT_EQ(rig.sights.get(), &t.at<kit::Sights>("Player"));
  EXPECT_EQ(rig.mainCameraTransform.get(), &camera);
}

TEST_F(Rig, TheCameraFollowsThePlayerSmoothly) {
  player.local().position = {3, 0, 0};
  t.frames(1);
  float x = camera.worldPosition().x;
  EXPECT_GT(x, 0);
  EXPECT_LT(x, 3);
  EXPECT_EQ(t.find("View").worldPosition(), camera.worldPosition()) << "its parent moves along";
  t.seconds(1);
  EXPECT_NEAR(camera.worldPosition().x, 3, 1e-3);
}

TEST_F(Rig, RightAfterAWorldRecentringItSnapsToThePlayer) {
  // Marks a recentring as having happened at this very moment, which makes the rig skip its
  // smoothing.
  t.at<kit::WorldRecentring>("Player").lastRecentreTime =
      static_cast<float>(t.rt().time().gameClock());
  player.local().position = {3, 0, 0};
  t.frames(1);
  EXPECT_NEAR(camera.worldPosition().x, 3, 1e-5);
  EXPECT_NEAR(glm::length(camera.worldPosition() - eng::Vec3(3, 0, 0)), 0, 1e-5);
}

TEST_F(Rig, AtTimeScaleZeroNothingMovesNotEvenTheKickRates) {
  t.rt().time().setTimeScale(0);
  rig.CameraYawAmt = 5;
  eng::Vec3 before = camera.worldPosition();
  eng::Quat turned = camera.local().rotation;
  player.local().position = {3, 0, 0};
  t.frames(3);
  EXPECT_EQ(rig.CameraYawAmt, 5);
  EXPECT_EQ(camera.worldPosition(), before);
  EXPECT_EQ(camera.local().rotation, turned);
}

TEST_F(Rig, TheKickRatesAreZeroedUnlessAClipPlaysOnTheRig) {
  rig.CameraYawAmt = 5;
  t.frames(1);
  EXPECT_EQ(rig.CameraYawAmt, 0);
  t.at<eng::Animator>("View/MainCamera").Play("idle");
  rig.CameraYawAmt = 5;
  t.frames(1);
  EXPECT_EQ(rig.CameraYawAmt, 5);
  // The rate 5 turns the camera by 5 * 75 / 60 = 6.25 degrees in one frame.
  EXPECT_NEAR(eng::eulerDegreesFromQuat(camera.local().rotation).y, 5 * 75.f / 60, 1e-3);
}

TEST_F(Rig, LeaningRightRollsTheCameraLeft) {
  body.leanAmt = 1;
  t.frames(1);
  float roll = eng::eulerDegreesFromQuat(camera.local().rotation).z;
  // The angle is read back as a positive one, so a roll of -1.6 degrees appears as 358.4.
  EXPECT_NEAR(roll, 360 - 3 * 32.f / 60, 1e-3) << "returnSpeed is 32 in the first second";
}

TEST_F(Rig, TheRigReturnsToRestAtItsSlowerSpeedAfterTheFirstSecond) {
  EXPECT_EQ(rig.returnSpeed, 32);
  t.seconds(1);
  EXPECT_EQ(rig.returnSpeed, 4);
}

TEST_F(Rig, ALandingDipsForAbout21FramesFallingForTenThenRising) {
  airborne(true);
  t.frames(30);
  ASSERT_FALSE(rig.landState) << "re-armed";
  ASSERT_EQ(rig.landValue, 0);
  airborne(false);
  t.frames(1);
  EXPECT_TRUE(rig.landState);
  int falling = 0, rising = 0;
  float previous = rig.landValue, lowest = 0;
  for (int i = 0; i < 30; ++i) {
    t.frames(1);
    // Falling takes 20 / 60 off landValue per frame, so ten frames reach about -3.33. previous
    // starts after the landing frame, which is therefore not counted.
    if (rig.landValue < previous && rig.landValue < 0) ++falling;
    if (rig.landValue > previous) ++rising;
    lowest = std::min(lowest, rig.landValue);
    previous = rig.landValue;
    EXPECT_FLOAT_EQ(rig.gunDown, rig.landValue / 96);
    EXPECT_FLOAT_EQ(t.at<kit::Sights>("Player").jumpAmt, rig.gunDown);
  }
  EXPECT_EQ(falling, 10);
  EXPECT_GE(rising, 9);
  EXPECT_LE(rising, 11);
  EXPECT_NEAR(lowest, -10 * 20.f / 60, 1e-3);
  EXPECT_EQ(rig.landValue, 0) << "then it stays 0";
}

TEST_F(Rig, StandingOnTheGroundDoesNotStartASecondDip) {
  t.frames(40);
  EXPECT_TRUE(rig.landState);
  EXPECT_EQ(rig.landValue, 0);
}

TEST_F(Rig, WhileZoomedTheSightsGetHalfTheDip) {
  t.press(1, {1075, 285});  // the scope button
  airborne(true);
  t.frames(30);
  airborne(false);
  // Five frames end in the middle of the ten falling ones, so landValue is sure to be below zero.
  t.frames(5);
  ASSERT_TRUE(t.at<kit::Player>("Player").zoomed);
  EXPECT_LT(rig.landValue, 0);
  EXPECT_FLOAT_EQ(rig.gunDown, rig.landValue / 192);
}

}  // namespace
