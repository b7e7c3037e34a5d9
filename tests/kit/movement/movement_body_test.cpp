// The movement body on the arena's floor: speeds by stance, direction by the player's look,
// jumping, falling, leaning, outside placement, and a dead player.
#include <gtest/gtest.h>

#include "tests/kit/kit_fixture.h"

namespace {

using kit_testing::KitRuntime;

// Drives the player's movement body through scripted input on a flat floor and checks the position
// and state that result. Each test builds its own runtime, sets the intent fields, which stay as
// they are until changed, lets time pass and reads the outcome. The speed test runs once for each
// stance in a table, while the others cover direction, jumping, falling, leaning, outside
// placement, death and walls.
struct StanceCase {
  const char* name;
  bool sprint, crouch, prone;
  float speed;
};

class MovementSpeed : public ::testing::TestWithParam<StanceCase> {};

TEST_P(MovementSpeed, WalksForwardAtTheSpeedOfItsStance) {
  const StanceCase& c = GetParam();
  KitRuntime k;
  eng::SceneObject& player = k.player();
  // The start is measured after two frames, so that settling on the floor is not part of the
  // distance.
  k.frames(2);
  float startZ = player.worldPosition().z;
  k.input->moveY = 1;
  k.input->sprintHold = c.sprint;
  k.input->crouchHold = c.crouch;
  k.input->proneHold = c.prone;
  k.seconds(2);
  // This is the average over 2 s including the start, hence the tolerance of 8 percent: a walk at
  // 4 may differ by 0.32.
  float speed = (player.worldPosition().z - startZ) / 2;
  EXPECT_NEAR(speed, c.speed, c.speed * 0.08f) << c.name;
  EXPECT_NEAR(player.worldPosition().x, 0, 1e-3);
  EXPECT_NEAR(player.worldPosition().y, 0, 0.02f) << "stays on the floor";
}

INSTANTIATE_TEST_SUITE_P(Stances, MovementSpeed,
                         ::testing::Values(StanceCase{"walk", false, false, false, 4},
                                           StanceCase{"sprint", true, false, false, 6.5f},
                                           StanceCase{"crouch", false, true, false, 2},
                                           StanceCase{"prone", false, false, true, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MovementBody, GoesWhereThePlayerLooksAndStrafesToItsRight) {
  KitRuntime k;
  // A yaw of 90 turns the forward direction from +z to +x.
  eng::SceneObject& player = k.player({0, 0, 0}, 90);
  k.input->moveY = 1;
  k.seconds(1);
  EXPECT_GT(player.worldPosition().x, 3);
  EXPECT_NEAR(player.worldPosition().z, 0, 1e-3);
  k.input->moveY = 0;
  k.input->moveX = 1;
  float z = player.worldPosition().z;
  k.seconds(1);
  EXPECT_LT(player.worldPosition().z, z - 3) << "right of +x is -z";
  EXPECT_FLOAT_EQ(player.get<kit::MovementBody>()->inputX, 1);
}

TEST(MovementBody, SprintsOnlyForwardAndOnTheGround) {
  KitRuntime k;
  auto& body = *k.player().get<kit::MovementBody>();
  // Stays held throughout, so only the change of direction decides whether the body sprints.
  k.input->sprintHold = true;
  k.input->moveY = -1;
  k.frames(4);
  EXPECT_FALSE(body.sprinting);
  k.input->moveY = 1;
  k.frames(4);
  EXPECT_TRUE(body.sprinting);
}

TEST(MovementBody, JumpsOnAPressAndIsJumpingUntilItLands) {
  KitRuntime k;
  eng::SceneObject& player = k.player();
  auto& body = *player.get<kit::MovementBody>();
  // Lets the body stand on the floor before the jump is asked for.
  k.frames(3);
  k.input->jumpPress = true;
  k.frames(1);
  k.input->jumpPress = false;
  k.seconds(0.2f);
  EXPECT_TRUE(body.jumping);
  EXPECT_FALSE(body.grounded);
  EXPECT_GT(player.worldPosition().y, 0.3f);
  k.seconds(1.5f);
  EXPECT_FALSE(body.jumping);
  EXPECT_TRUE(body.grounded);
  EXPECT_NEAR(player.worldPosition().y, 0, 0.02f);
}

TEST(MovementBody, AJumpAskedForWhilePausedIsNotKept) {
  KitRuntime k;
  eng::SceneObject& player = k.player();
  k.frames(3);
  k.rt().time().setTimeScale(0);
  k.input->jumpPress = true;
  k.frames(2);
  // Released before time runs again, so only a remembered press could cause a jump. After 0.3 s
  // such a jump would still show, as a normal one is over 0.3 m up after 0.2 s.
  k.input->jumpPress = false;
  k.rt().time().setTimeScale(1);
  k.seconds(0.3f);
  EXPECT_NEAR(player.worldPosition().y, 0, 0.02f);
}

TEST(MovementBody, MeasuresHowFarItHasFallenAndResetsOnLanding) {
  KitRuntime k;
  eng::SceneObject& player = k.player({0, 6, 0});
  auto& body = *player.get<kit::MovementBody>();
  k.seconds(0.5f);
  EXPECT_GT(body.fallingDistance, 1.25f);
  EXPECT_FALSE(body.grounded);
  k.seconds(2);
  EXPECT_TRUE(body.grounded);
  // Landing sets the distance back to zero, so the depth of a fall can no longer be read from it
  // afterwards.
  EXPECT_FLOAT_EQ(body.fallingDistance, 0);
}

TEST(MovementBody, LeansToAFullLeanAndBack) {
  KitRuntime k;
  auto& body = *k.player().get<kit::MovementBody>();
  k.input->leanRightHold = true;
  k.seconds(0.5f);
  EXPECT_FLOAT_EQ(body.leanAmt, 1);
  EXPECT_FLOAT_EQ(body.leanPos, body.leanDistance);
  k.input->leanRightHold = false;
  k.input->leanLeftHold = true;
  // From 1 to -1 is twice the way of the first lean. It cannot be finished in 0.1 s but is after
  // 0.6 s, and it stops at exactly -1.
  k.seconds(0.1f);
  EXPECT_GT(body.leanAmt, -1) << "a lean moves at leanSpeed";
  k.seconds(0.5f);
  EXPECT_FLOAT_EQ(body.leanAmt, -1);
}

TEST(MovementBody, KeepsAPlacementMadeFromOutside) {
  KitRuntime k;
  eng::SceneObject& player = k.player();
  k.frames(3);
  player.setWorldPosition({20, 0, -15});
  // Several frames run so that a body that wrote back a position of its own would undo the move.
  k.frames(6);
  EXPECT_NEAR(glm::length(player.worldPosition() - eng::Vec3(20, 0, -15)), 0, 1e-3);
}

TEST(MovementBody, ADeadPlayerDoesNotWalk) {
  KitRuntime k;
  eng::SceneObject& player = k.player();
  player.get<kit::Player>()->hitPoints = 0;
  k.input->moveY = 1;
  k.seconds(0.5f);
  EXPECT_NEAR(player.worldPosition().z, 0, 1e-3);
}

TEST(MovementBody, IsStoppedByAWall) {
  KitRuntime k;
  eng::SceneObject& player = k.player();
  k.wall({0, 1, 3}, {10, 2, 1});
  k.input->moveY = 1;
  k.seconds(2);
  // The wall's near face is at 3 - 0.5 = 2.5 and the capsule's radius is 0.4, so the player stops
  // near 2.1. Unhindered it would walk about 8 m, and the check below shows that it did reach the
  // wall.
  EXPECT_LT(player.worldPosition().z, 2.5f - 0.4f + 0.05f);
  EXPECT_GT(player.worldPosition().z, 2);
}

}  // namespace
