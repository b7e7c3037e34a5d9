// Call recording: what an installed sink hears, and replays that rebuild a world.
//
//   Recording   worlds announce themselves; every changing or asking call is heard, in order,
//               with its arguments; nothing while no sink is installed
//   Replay      a fresh world given the recorded calls answers as the first did; a replica that
//               missed a call is refused
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/call_recording.h"

namespace eng {
namespace {

struct Heard : PhysicsCallSink {
  void worldMade(const PhysicsWorld& world) override { worlds.push_back(&world); }
  void called(const PhysicsWorld& world, const PhysicsCall& call) override {
    if (!worlds.empty() && &world == worlds.back()) calls.push_back(call);
  }
  std::vector<const PhysicsWorld*> worlds;
  std::vector<PhysicsCall> calls;
};

BodyDef body(Shape shape, Vec3 position, uint64_t user, bool trigger = false) {
  BodyDef def;
  def.shape = shape;
  def.position = position;
  def.user = user;
  def.trigger = trigger;
  def.motion = Motion::Moving;
  return def;
}

// A little of everything a frame does: bodies come and go, move, a trigger is entered, and
// each kind of query is asked.
void playSomeFrames(PhysicsWorldDriver& world) {
  world.add(body(BoxShape{{10, 0.5f, 10}}, {0, -0.5f, 0}, 1));
  BodyId gone = world.add(body(SphereShape{0.5f}, {3, 1, 0}, 2));
  BodyId walker = world.add(body(CapsuleShape{0.4f, 1.8f}, {-3, 0.9f, 0}, 3));
  world.add(body(BoxShape{{1, 1, 1}}, {0, 1, 0}, 4, true));
  world.remove(gone);
  world.add(body(SphereShape{0.3f}, {5, 1, 5}, 5));  // takes the removed body's slot
  for (int i = 0; i < 6; ++i) {
    world.setPose(walker, {-3 + i, 0.9f, 0}, Quat(1, 0, 0, 0));
    world.sweepCapsule({0.4f, 1.8f}, {-3.0f + i, 0.9f, 0}, {-2.0f + i, 0.9f, 0}, kAllLayers,
                       walker);
    world.rayCast({-8, 1, 0}, {1, 0, 0}, 20);
    world.rayCastAll({-8, 1, 0}, {1, 0, 0}, 20, kAllLayers, {}, true);
    world.sphereCast({0, 5, 0}, 0.2f, {0, -1, 0}, 10);
    world.overlapSphere({-3.0f + i, 1, 0}, 1);
    world.step();
  }
  world.setEnabled(walker, false);
  world.step();
}

TEST(Recording, AWorldAnnouncesItselfAndEveryCallOnItIsHeardInOrder) {
  Heard heard;
  PhysicsWorldDriver world(&heard);
  ASSERT_EQ(heard.worlds, std::vector<const PhysicsWorld*>{&world});
  BodyId id = world.add(body(SphereShape{1}, {1, 2, 3}, 7));
  world.setPose(id, {4, 5, 6}, Quat(1, 0, 0, 0));
  world.rayCast({0, 0, 0}, {0, 1, 0}, 9, layerBit(2));
  world.step();

  ASSERT_EQ(heard.calls.size(), 4u);
  const auto* add = std::get_if<call::Add>(&heard.calls[0]);
  ASSERT_TRUE(add);
  EXPECT_EQ(add->id, id);
  EXPECT_EQ(add->def.user, 7u);
  const auto* moved = std::get_if<call::SetPose>(&heard.calls[1]);
  ASSERT_TRUE(moved);
  EXPECT_EQ(moved->position, Vec3(4, 5, 6));
  const auto* ray = std::get_if<call::RayCast>(&heard.calls[2]);
  ASSERT_TRUE(ray);
  EXPECT_EQ(ray->maxDistance, 9);
  EXPECT_EQ(ray->mask, layerBit(2));
  EXPECT_FALSE(ray->all);
  EXPECT_TRUE(std::holds_alternative<call::Step>(heard.calls[3]));
}

// A sink hears its own world only, and nothing once the world stops reporting to it.
TEST(Recording, NothingIsHeardFromAnotherWorldOrAfterTheWorldStopsReporting) {
  Heard heard;
  PhysicsWorldDriver other;
  PhysicsWorldDriver world;
  world.reportCallsTo(&heard);
  other.add(body(SphereShape{1}, {0, 0, 0}, 1));
  other.step();
  world.reportCallsTo(nullptr);
  world.add(body(SphereShape{1}, {0, 0, 0}, 1));
  world.step();
  EXPECT_EQ(heard.worlds, std::vector<const PhysicsWorld*>{&world});
  EXPECT_TRUE(heard.calls.empty());
}

TEST(Replay, AFreshWorldGivenTheRecordedCallsAnswersAsTheFirstDid) {
  Heard heard;
  PhysicsWorldDriver first;
  {
    PhysicsWorldDriver recorded(&heard);
    playSomeFrames(recorded);
  }
  playSomeFrames(first);
  PhysicsWorldDriver replica;
  for (const PhysicsCall& c : heard.calls) replay(replica, c);

  ASSERT_EQ(replica.size(), first.size());
  for (Vec3 from : {Vec3(-8, 1, 0), Vec3(0, 5, 0), Vec3(6, 1, 6)}) {
    for (Vec3 direction : {Vec3(1, 0, 0), Vec3(0, -1, 0), Vec3(-1, 0, -1)}) {
      auto a = first.rayCast(from, direction, 30, kAllLayers, {}, true);
      auto b = replica.rayCast(from, direction, 30, kAllLayers, {}, true);
      ASSERT_EQ(a.has_value(), b.has_value());
      if (!a) continue;
      EXPECT_EQ(a->user, b->user);
      EXPECT_EQ(a->body, b->body);
      EXPECT_EQ(a->distance, b->distance);
    }
  }
  // The trigger's memory of who is inside came along too: both hear the same entries next.
  BodyId visitor = first.add(body(SphereShape{0.5f}, {0, 1, 0}, 9));
  EXPECT_EQ(replica.add(body(SphereShape{0.5f}, {0, 1, 0}, 9)), visitor);
  std::vector<TriggerEntry> entered = first.step();
  EXPECT_FALSE(entered.empty());
  EXPECT_EQ(replica.step(), entered);
}

TEST(Replay, AReplicaThatMissedACallIsRefused) {
  Heard heard;
  {
    PhysicsWorldDriver recorded(&heard);
    recorded.add(body(SphereShape{1}, {0, 0, 0}, 1));
    recorded.add(body(SphereShape{1}, {3, 0, 0}, 2));
  }
  PhysicsWorldDriver replica;
  EXPECT_THROW(replay(replica, heard.calls[1]), std::logic_error);
}

}  // namespace
}  // namespace eng
