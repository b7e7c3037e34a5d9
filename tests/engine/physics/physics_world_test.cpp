// PhysicsWorld: body handles, trigger entries, and the ray, sphere and overlap queries.
//
//   BodyIds       stale and removed ids do nothing, even once their slot is reused
//   Triggers      entered once, again after leaving, never while disabled, exact shapes only
//   RayCast       nearest hit, mask, ignore, triggers, distance limit (one table)
//   Queries       sphere casts, overlaps, and queries that follow setPose without a step
//   CrowdSweeps   a crowd's many short sweeps in one unchanged world answer as in a changed one
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/physics/physics_world.h"

namespace eng {
namespace {

constexpr uint64_t kTrigger = 100;
constexpr uint64_t kVisitor = 200;

BodyDef box(Vec3 position, Vec3 half, uint64_t user, int layer = 0) {
  BodyDef def;
  def.shape = BoxShape{half};
  def.position = position;
  def.layer = layer;
  def.user = user;
  return def;
}

BodyDef sphere(Vec3 position, float radius, uint64_t user, int layer = 0) {
  BodyDef def;
  def.shape = SphereShape{radius};
  def.position = position;
  def.layer = layer;
  def.user = user;
  def.motion = Motion::Moving;
  return def;
}

const Quat kNoTurn(1, 0, 0, 0);
const std::vector<TriggerEntry> kNone;
const std::vector<TriggerEntry> kVisitorEntered{{kTrigger, kVisitor}};

// --- BodyIds ---

TEST(BodyIds, AStaleIdDoesNothingEvenAfterItsSlotIsReused) {
  PhysicsWorld world;
  BodyId old = world.add(box({0, 0, 0}, Vec3(0.5f), 1));
  world.remove(old);
  world.remove(old);  // twice is harmless
  BodyId reused = world.add(box({0, 0, 0}, Vec3(0.5f), 2));
  ASSERT_EQ(reused.index, old.index) << "the test needs the slot to be reused";

  world.setPose(old, {9, 9, 9}, kNoTurn);
  world.setEnabled(old, false);
  world.remove(old);

  EXPECT_FALSE(world.contains(old));
  EXPECT_FALSE(world.pose(old).has_value());
  EXPECT_TRUE(world.contains(reused));
  EXPECT_TRUE(world.enabled(reused));
  EXPECT_EQ(world.pose(reused)->position, Vec3(0, 0, 0));
  EXPECT_EQ(world.size(), 1u);
  auto hit = world.rayCast({-5, 0, 0}, {1, 0, 0}, 10, kAllLayers, old);
  ASSERT_TRUE(hit.has_value()) << "ignoring a stale id must not ignore the slot's new body";
  EXPECT_EQ(hit->user, 2u);
}

TEST(BodyIds, ADefaultIdNamesNoBody) {
  PhysicsWorld world;
  world.add(box({0, 0, 0}, Vec3(0.5f), 1));
  EXPECT_FALSE(world.contains(BodyId{}));
  EXPECT_FALSE(world.pose(BodyId{}).has_value());
}

// --- Triggers ---

class Triggers : public ::testing::Test {
 protected:
  void SetUp() override {
    BodyDef def = box({0, 0, 0}, Vec3(1), kTrigger);
    def.trigger = true;
    trigger_ = world_.add(def);
    visitor_ = world_.add(sphere(kOutside, 0.5f, kVisitor));
  }
  void moveVisitor(Vec3 to) { world_.setPose(visitor_, to, kNoTurn); }

  static constexpr Vec3 kOutside{5, 0, 0};
  static constexpr Vec3 kInside{0.5f, 0, 0};
  PhysicsWorldDriver world_;
  BodyId trigger_, visitor_;
};

TEST_F(Triggers, ReportAnEntryOnceAndAgainOnlyAfterLeaving) {
  EXPECT_EQ(world_.step(), kNone);
  moveVisitor(kInside);
  EXPECT_EQ(world_.step(), kVisitorEntered);
  moveVisitor(kInside + Vec3(0.1f, 0, 0));
  EXPECT_EQ(world_.step(), kNone) << "moving about inside is not entering";
  moveVisitor(kOutside);
  EXPECT_EQ(world_.step(), kNone);
  moveVisitor(kInside);
  EXPECT_EQ(world_.step(), kVisitorEntered);
}

TEST_F(Triggers, IgnoreADisabledBodyUntilItIsEnabledInside) {
  world_.setEnabled(visitor_, false);
  moveVisitor(kInside);
  EXPECT_EQ(world_.step(), kNone);
  world_.setEnabled(visitor_, true);
  EXPECT_EQ(world_.step(), kVisitorEntered);
}

TEST_F(Triggers, ReportNothingWhileTheTriggerIsDisabled) {
  world_.setEnabled(trigger_, false);
  moveVisitor(kInside);
  EXPECT_EQ(world_.step(), kNone);
  world_.setEnabled(trigger_, true);
  EXPECT_EQ(world_.step(), kVisitorEntered);
}

TEST_F(Triggers, ReportABodyToggledOffAndOnBetweenStepsAsEnteringAgain) {
  moveVisitor(kInside);
  EXPECT_EQ(world_.step(), kVisitorEntered);
  world_.setEnabled(visitor_, false);
  world_.setEnabled(visitor_, true);
  EXPECT_EQ(world_.step(), kVisitorEntered);
}

TEST_F(Triggers, ReportABodyRemovedInsideAnewOnlyWhenItIsAddedBack) {
  moveVisitor(kInside);
  EXPECT_EQ(world_.step(), kVisitorEntered);
  world_.remove(visitor_);
  EXPECT_EQ(world_.step(), kNone);
  visitor_ = world_.add(sphere(kInside, 0.5f, kVisitor));
  EXPECT_EQ(world_.step(), kVisitorEntered);
}

TEST_F(Triggers, NeedTheShapesToOverlapNotJustTheirBounds) {
  // Diagonally off the box's corner: the bounding boxes overlap, the shapes are 0.1 apart.
  float offCorner = 1 + (0.5f + 0.1f) / std::sqrt(3.0f);
  moveVisitor(Vec3(offCorner));
  EXPECT_EQ(world_.step(), kNone);
  moveVisitor(Vec3(1 + 0.4f / std::sqrt(3.0f)));
  EXPECT_EQ(world_.step(), kVisitorEntered);
}

TEST(TriggerMask, LimitsATriggerToTheLayersItNamesTriggersIncluded) {
  PhysicsWorldDriver world;
  BodyDef def = box({0, 0, 0}, Vec3(1), kTrigger);
  def.trigger = true;
  def.triggerMask = layerBit(1);
  world.add(def);
  world.add(sphere({0.5f, 0, 0}, 0.2f, 1, 0));
  world.add(sphere({-0.5f, 0, 0}, 0.2f, 2, 1));
  BodyDef silent = box({0, 0.5f, 0}, Vec3(0.2f), 3, 1);
  silent.trigger = true;
  silent.triggerMask = 0;
  silent.motion = Motion::Moving;
  world.add(silent);

  EXPECT_EQ(world.step(), (std::vector<TriggerEntry>{{kTrigger, 2}, {kTrigger, 3}}));
}

TEST(TriggerMotion, AStillTriggerLaidAgainstAStillWallNeverGoesOff) {
  PhysicsWorldDriver world;
  BodyDef def = box({0, 0, 0}, Vec3(1), kTrigger);
  def.trigger = true;
  world.add(def);
  world.add(box({1.5f, 0, 0}, Vec3(1), 2));
  EXPECT_EQ(world.step(), std::vector<TriggerEntry>{});
  world.add(sphere({0, 0, 0}, 0.2f, 3));
  EXPECT_EQ(world.step(), (std::vector<TriggerEntry>{{kTrigger, 3}})) << "a moving body does";
}

// --- RayCast ---

// Along +x from the origin: a trigger at 3 (layer 2), box A at 5 (layer 0), box B at 10
// (layer 1), each 1 wide.
class RayCast : public ::testing::Test {
 protected:
  void SetUp() override {
    BodyDef trigger = box({3, 0, 0}, Vec3(0.5f), kT, 2);
    trigger.trigger = true;
    world_.add(trigger);
    a_ = world_.add(box({5, 0, 0}, Vec3(0.5f), kA, 0));
    world_.add(box({10, 0, 0}, Vec3(0.5f), kB, 1));
  }
  static constexpr uint64_t kT = 1, kA = 2, kB = 3, kMiss = 0;
  PhysicsWorld world_;
  BodyId a_;
};

struct RayCase {
  const char* name;
  Vec3 direction;
  float maxDistance;
  uint32_t mask;
  bool ignoreA;
  bool hitTriggers;
  uint64_t expected;  // kMiss for no hit
  float distance;
};

TEST_F(RayCast, HitsTheNearestBodyItIsAllowedTo) {
  const RayCase cases[] = {
      {"nearest solid, trigger skipped", {1, 0, 0}, 20, kAllLayers, false, false, kA, 4.5f},
      {"trigger when asked", {1, 0, 0}, 20, kAllLayers, false, true, kT, 2.5f},
      {"direction need not be unit", {7, 0, 0}, 20, kAllLayers, false, false, kA, 4.5f},
      {"mask leaves A out", {1, 0, 0}, 20, layerBit(1), false, false, kB, 9.5f},
      {"mask with no body on it", {1, 0, 0}, 20, layerBit(7), false, true, kMiss, 0},
      {"A ignored", {1, 0, 0}, 20, kAllLayers, true, false, kB, 9.5f},
      {"short of A", {1, 0, 0}, 4.4f, kAllLayers, false, false, kMiss, 0},
      {"pointing away", {-1, 0, 0}, 20, kAllLayers, false, true, kMiss, 0},
      {"no direction", {0, 0, 0}, 20, kAllLayers, false, true, kMiss, 0},
  };
  for (const RayCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto hit = world_.rayCast({0, 0, 0}, c.direction, c.maxDistance, c.mask,
                              c.ignoreA ? a_ : BodyId{}, c.hitTriggers);
    if (c.expected == kMiss) {
      EXPECT_FALSE(hit.has_value());
      continue;
    }
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->user, c.expected);
    EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
    EXPECT_NEAR(hit->point.x, c.distance, 1e-3f);
    EXPECT_NEAR(hit->normal.x, -1, 1e-4f);
  }
}

TEST_F(RayCast, AllHitsComeNearestFirst) {
  auto hits = world_.rayCastAll({0, 0, 0}, {1, 0, 0}, 20, kAllLayers, {}, true);
  std::vector<uint64_t> users;
  for (const Hit& hit : hits) users.push_back(hit.user);
  EXPECT_EQ(users, (std::vector<uint64_t>{kT, kA, kB}));
  EXPECT_EQ(world_.rayCastAll({0, 0, 0}, {1, 0, 0}, 20).size(), 2u) << "triggers skipped";
}

TEST_F(RayCast, FollowsABodyTurnedOrMovedWithoutAStep) {
  world_.setPose(a_, {5, 0, 0}, glm::angleAxis(glm::radians(45.0f), Vec3(0, 1, 0)));
  EXPECT_NEAR(world_.rayCast({0, 0, 0}, {1, 0, 0}, 20)->distance, 5 - std::sqrt(0.5f), 1e-3f)
      << "turned where it stands: its edge comes first";
  world_.setPose(a_, {5, 3, 0}, kNoTurn);
  EXPECT_EQ(world_.rayCast({0, 0, 0}, {1, 0, 0}, 20)->user, kB);
  EXPECT_EQ(world_.rayCast({0, 3, 0}, {1, 0, 0}, 20)->user, kA);
}

// --- Other queries ---

TEST(SphereCast, HitsWhatAThinRayPassesOver) {
  PhysicsWorld world;
  world.add(box({5, 0, 0}, Vec3(0.5f), 7));
  Vec3 from(0, 0.8f, 0);  // 0.3 above the box's top
  EXPECT_FALSE(world.rayCast(from, {1, 0, 0}, 20).has_value());

  auto hit = world.sphereCast(from, 0.5f, {1, 0, 0}, 20);
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->user, 7u);
  // The sphere meets the top edge when its centre is sqrt(0.5^2 - 0.3^2) = 0.4 short of it.
  EXPECT_NEAR(hit->distance, 4.1f, 1e-3f);
  EXPECT_NEAR(hit->point.x, 4.5f, 1e-3f);
  EXPECT_LT(hit->normal.x, 0);
  EXPECT_GT(hit->normal.y, 0);
}

TEST(SphereCast, SkipsASurfaceItMovesAwayFrom) {
  PhysicsWorld world;
  world.add(box({0, -0.5f, 0}, {5, 0.5f, 5}, 1));  // floor, top at 0
  world.add(box({0, 3.5f, 0}, {5, 0.5f, 5}, 2));   // ceiling, bottom at 3
  Vec3 resting(0, 0.5f, 0);                        // a 0.5 sphere on the floor
  auto hit = world.sphereCast(resting, 0.5f, {0, 1, 0}, 10);
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->user, 2u);
  EXPECT_NEAR(hit->distance, 2.0f, 1e-3f);
  EXPECT_FALSE(world.sphereCast(resting, 0.5f, {1, 0, 0}, 10).has_value()) << "along the floor";
}

TEST(OverlapSphere, ListsTheBodiesItTrulyOverlaps) {
  PhysicsWorld world;
  world.add(sphere({1.4f, 0, 0}, 0.5f, 1));     // 0.1 deep
  world.add(sphere({-1.6f, 0, 0}, 0.5f, 2));    // 0.1 clear
  world.add(sphere({0, 1.4f, 0}, 0.5f, 3, 6));  // layer 6
  BodyId self = world.add(sphere({0, 0, 0}, 0.5f, 4));
  BodyDef trigger = box({0, 0, 0}, Vec3(2), 5);
  trigger.trigger = true;
  world.add(trigger);

  EXPECT_EQ(world.overlapSphere({0, 0, 0}, 1, kAllLayers, self), (std::vector<uint64_t>{1, 3}));
  EXPECT_EQ(world.overlapSphere({0, 0, 0}, 1, ~layerBit(6), self), (std::vector<uint64_t>{1}));
  EXPECT_EQ(world.overlapSphere({0, 0, 0}, 1, kAllLayers, {}, true),
            (std::vector<uint64_t>{1, 3, 4, 5}));
}

// --- CrowdSweeps ---

// Every field of a sweep's answer, so that two answers compare exactly.
std::vector<float> answer(const std::optional<SweepHit>& hit) {
  if (!hit) return {};
  return {hit->fraction, hit->normal.x, hit->normal.y, hit->normal.z,
          hit->point.x,  hit->point.y,  hit->point.z,  static_cast<float>(hit->user)};
}

// The world keeps what it found for one sweep for the next ones, and over many of them in an
// unchanged world it looks them up another way; a change in between makes it look afresh.
TEST(CrowdSweeps, MeetTheSameBodiesInAnUnchangedWorldAsRightAfterAChange) {
  PhysicsWorld world;
  world.add(box({0, -0.5f, 0}, {50, 0.5f, 50}, 1));  // wide: a floor reaches many columns
  for (int i = 0; i < 6; ++i) {                      // crates across a few columns
    world.add(box({-9.0f + 3.5f * i, 0.6f, 0.3f * i}, {1.4f, 0.6f, 1.4f}, 10 + i));
  }
  std::vector<BodyId> crowd;
  for (int i = 0; i < 30; ++i) {
    for (int j = 0; j < 30; ++j) {
      BodyDef capsule;
      capsule.shape = CapsuleShape{0.35f, 1.8f};
      capsule.position = {-11.0f + 0.72f * i + 0.01f * (j % 3), 0.91f,
                          -11.0f + 0.72f * j + 0.01f * (i % 4)};
      capsule.motion = Motion::Moving;
      capsule.user = 100 + crowd.size();
      crowd.push_back(world.add(capsule));
    }
  }
  BodyId marker = world.add(sphere({0, 60, 0}, 0.1f, 2));
  float markerHeight = 60;
  // Each capsule's own run of short sweeps: ahead, sideways, up and down.
  auto sweepAll = [&](bool changeFirst) {
    std::vector<std::vector<float>> answers;
    for (BodyId self : crowd) {
      Vec3 centre = world.pose(self)->position;
      for (Vec3 motion :
           {Vec3(0.06f, 0, 0.02f), Vec3(-0.03f, 0, 0.05f), Vec3(0, 0.35f, 0), Vec3(0, -0.4f, 0)}) {
        // Far above them all, but moved: a change.
        markerHeight = 121 - markerHeight;
        if (changeFirst) world.setPose(marker, {0, markerHeight, 0}, kNoTurn);
        answers.push_back(
            answer(world.sweepCapsule({0.35f, 1.8f}, centre, centre + motion, kAllLayers, self)));
      }
    }
    return answers;
  };

  auto afresh = sweepAll(true);
  auto kept = sweepAll(false);
  ASSERT_EQ(kept.size(), afresh.size());
  int hits = 0;
  for (size_t i = 0; i < kept.size(); ++i) {
    EXPECT_EQ(kept[i], afresh[i]) << "sweep " << i;
    hits += !afresh[i].empty();
  }
  // Neighbours close enough to be met ahead and below, so that the answers say something.
  EXPECT_GT(hits, static_cast<int>(crowd.size()));
}

}  // namespace
}  // namespace eng
