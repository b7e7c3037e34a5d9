// The crowd's world answers a member's sweeps as the scene's collision world would: the same
// floor, the same capsules and the player's, swept every way a walking capsule sweeps.
#include "kit/navigation/crowd_world.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/physics/physics_world.h"
#include "kit/layers.h"

namespace {

using eng::Vec3;

constexpr float kRadius = 0.35f, kHeight = 1.8f;
constexpr float kPlayerRadius = 0.4f;
const Vec3 kPlayerFoot(3.2f, 0, 0);
constexpr uint64_t kPlayerUser = 7;

class CrowdWorldTest : public ::testing::Test {
 protected:
  eng::PhysicsWorld world;
  std::vector<kit::SpatialGrid::Body> members;
  kit::SpatialGrid::Body player{nullptr, kPlayerFoot, kPlayerRadius, kHeight, 0, 0};

  void SetUp() override {
    eng::BodyDef floor;
    floor.shape = eng::BoxShape{{20, 0.5f, 20}};
    floor.position = {0, -0.5f, 0};
    floor.layer = kit::layer::World;
    world.add(floor);
    // Side by side, one a little higher (on a step's worth of something), one much higher.
    for (Vec3 foot : {Vec3(0.8f, 0, 0), Vec3(-0.5f, 0, 0.6f), Vec3(0.2f, 0.3f, -0.75f),
                      Vec3(-0.9f, 1.7f, -0.4f)}) {
      eng::BodyDef capsule;
      capsule.shape = eng::CapsuleShape{kRadius, kHeight};
      capsule.position = foot + Vec3(0, kHeight / 2, 0);
      capsule.layer = kit::layer::Enemy;
      world.add(capsule);
      members.push_back({nullptr, foot, kRadius, kHeight, 0, 0});
    }
    eng::BodyDef capsule;
    capsule.shape = eng::CapsuleShape{kPlayerRadius, kHeight};
    capsule.position = kPlayerFoot + Vec3(0, kHeight / 2, 0);
    capsule.layer = kit::layer::Player;
    capsule.user = kPlayerUser;
    world.add(capsule);
  }
};

TEST_F(CrowdWorldTest, SweepsMeetWhatTheCollisionWorldMeets) {
  uint32_t mask = kit::layer::bits(kit::layer::World, kit::layer::Enemy, kit::layer::Player);
  int hits = 0, playerHits = 0;
  // Among the members, and beside the player.
  for (Vec3 foot : {Vec3(0, 0, 0), kPlayerFoot - Vec3(1.1f, 0, 0)}) {
    kit::CrowdWorld crowd(0, members, foot, 1, player);
    for (int i = 0; i < 400; ++i) {
      float angle = i * 2.3999632f, length = 0.05f + 0.6f * std::fmod(i * 0.618034f, 1.0f);
      Vec3 centre =
          foot + Vec3(0.1f * std::cos(i * 1.7f), 0.91f + 0.3f * std::fmod(i * 0.414f, 1.0f),
                      0.1f * std::sin(i * 1.3f));
      Vec3 motion(length * std::cos(angle), (i % 3 - 1) * 0.2f, length * std::sin(angle));
      if (i % 7 == 0) motion = Vec3(0, -0.4f, 0);  // looking for the ground
      eng::CapsuleShape shape{kRadius, kHeight};
      auto want = world.sweepCapsule(shape, centre, centre + motion, mask, {});
      auto got = crowd.sweepCapsule(shape, centre, centre + motion, mask, {});
      ASSERT_EQ(got.has_value(), want.has_value()) << "sweep " << i;
      if (!want) continue;
      ++hits;
      playerHits += want->user == kPlayerUser;
      // The collision world's casts stop within a tenth of a millimetre of the surface (measured
      // along its normal, which at a grazing contact is a longer way along the motion); two
      // upright capsules side by side touch along a line, so only where on the ground is fixed.
      float gap = (got->fraction - want->fraction) * glm::dot(motion, -want->normal);
      EXPECT_NEAR(gap, 0, 2e-4f) << "sweep " << i;
      EXPECT_LT(glm::distance(got->normal, want->normal), 2e-3f) << "sweep " << i;
      Vec3 apart = got->point - want->point;
      if (std::fabs(want->normal.y) < 1e-3f) apart.y = 0;
      EXPECT_LT(glm::length(apart), 1e-3f) << "sweep " << i;
    }
  }
  EXPECT_GT(hits, 200);
  EXPECT_GT(playerHits, 10);
}

TEST_F(CrowdWorldTest, TheMaskPicksTheFloorMembersOrPlayerAndAloneIsNobodyWithinReach) {
  kit::CrowdWorld crowd(0, members, {0, 0, 0}, 0.5f);
  EXPECT_FALSE(crowd.alone());
  EXPECT_TRUE(kit::CrowdWorld(0, members, {0, 0, 0}, 0.3f).alone()) << "the nearest 0.78 m off";
  eng::CapsuleShape shape{kRadius, kHeight};
  Vec3 centre(0, 0.91f, 0), down(0, -0.5f, 0), across(1, 0, 0);
  EXPECT_TRUE(
      crowd.sweepCapsule(shape, centre, centre + down, kit::layer::bits(kit::layer::World), {}));
  EXPECT_FALSE(
      crowd.sweepCapsule(shape, centre, centre + down, kit::layer::bits(kit::layer::Enemy), {}));
  EXPECT_TRUE(
      crowd.sweepCapsule(shape, centre, centre + across, kit::layer::bits(kit::layer::Enemy), {}));
  EXPECT_FALSE(
      crowd.sweepCapsule(shape, centre, centre + across, kit::layer::bits(kit::layer::World), {}));
  EXPECT_FALSE(kit::CrowdWorld(0, {}, {0, 0, 0}, 1)
                   .sweepCapsule(shape, centre, centre + across, eng::kAllLayers, {}));

  // The player alone within reach: its capsule counts on the player layer only.
  Vec3 nearPlayer = kPlayerFoot + Vec3(-0.9f, 0, 0), toPlayer(0.5f, 0, 0);
  kit::CrowdWorld withPlayer(0, {}, nearPlayer, 0.6f, player);
  EXPECT_FALSE(withPlayer.alone());
  EXPECT_TRUE(kit::CrowdWorld(0, {}, nearPlayer, 0.4f, player).alone()) << "the player 0.5 m off";
  Vec3 from = nearPlayer + Vec3(0, 0.91f, 0);
  EXPECT_TRUE(withPlayer.sweepCapsule(shape, from, from + toPlayer,
                                      kit::layer::bits(kit::layer::Player), {}));
  EXPECT_FALSE(withPlayer.sweepCapsule(shape, from, from + toPlayer,
                                       kit::layer::bits(kit::layer::World, kit::layer::Enemy), {}));
}

}  // namespace
