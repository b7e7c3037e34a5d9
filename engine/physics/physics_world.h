// The collision world: static and moving colliders, trigger volumes, and the queries that
// weapons, AI and the capsule mover ask of them. Nothing here simulates dynamics; bodies sit
// where they are put.
//
//   BoxShape, SphereShape, Shape   what a body is made of (CapsuleShape lives in
//                                  collision_queries.h)
//   BodyDef                        everything add() needs, with usable defaults
//   Hit, TriggerEntry              query and step results
//   PhysicsWorld                   the world itself, as a component reaches it: bodies and
//                                  queries; also the mover's CollisionQueries
//   PhysicsWorldDriver             the world as its owner holds it (the runtime, tests and
//                                  benches): it also steps the triggers and reports its calls
//
// Contracts:
//  - The world knows nothing of scene objects. Each body carries an opaque `user` value that
//    comes back in every result.
//  - Every call taking a BodyId accepts a stale or default one and then does nothing (queries
//    answer "nothing"). Removing twice is harmless.
//  - A disabled body takes part in nothing: no query hits it, no trigger sees it, and a disabled
//    trigger reports nothing. Re-enabling a body inside a trigger counts as entering it.
//  - Queries see every add(), remove(), setPose() and setEnabled() at once, without a step().
//  - Results are deterministic: the same calls in the same order give the same answers in the same
//    order.
//  - One thread at a time.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "engine/core/math.h"
#include "engine/physics/collision_queries.h"

namespace eng {

struct BoxShape {
  Vec3 halfExtents{0.5f};
};

struct SphereShape {
  float radius = 0.5f;
};

using Shape = std::variant<BoxShape, SphereShape, CapsuleShape>;

enum class Motion : uint8_t {
  Static,  // placed once; setPose still works, it is just not what the broadphase expects
  Moving,  // moved by setPose, typically every step
};

struct BodyDef {
  Shape shape = BoxShape{};
  Vec3 position{0};
  Quat rotation{1, 0, 0, 0};
  Motion motion = Motion::Static;
  int layer = 0;  // 0..31; values outside are clamped
  // A trigger is never hit by sweeps, and by other queries only when they ask for triggers;
  // instead step() reports bodies that enter it.
  bool trigger = false;
  uint32_t triggerMask = kAllLayers;  // for a trigger: the layers whose bodies it notices
  bool enabled = true;
  uint64_t user = 0;
};

struct Hit {
  Vec3 point{0};
  Vec3 normal{0, 1, 0};  // unit surface normal at the hit, facing the caster
  float distance = 0;    // along the query direction, from its start
  uint64_t user = 0;
  BodyId body;
};

// Another body has started to overlap a trigger.
struct TriggerEntry {
  uint64_t trigger = 0;  // the trigger's user value
  uint64_t other = 0;    // the entering body's user value
  bool operator==(const TriggerEntry&) const = default;
};

class PhysicsCallSink;  // engine/physics/call_recording.h

class PhysicsWorld : public CollisionQueries {
 public:
  struct Pose {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
  };

  // `calls`, when given, hears that the world was made and then every call made on it.
  explicit PhysicsWorld(PhysicsCallSink* calls = nullptr);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  BodyId add(const BodyDef& def);
  void remove(BodyId id);
  bool contains(BodyId id) const;
  size_t size() const;  // live bodies, enabled or not

  void setPose(BodyId id, Vec3 position, Quat rotation);
  std::optional<Pose> pose(BodyId id) const;
  // The shape as the world holds it: sizes too small for the broadphase are raised to its least.
  std::optional<Shape> shape(BodyId id) const;
  void setEnabled(BodyId id, bool enabled);
  bool enabled(BodyId id) const;  // false for a stale id
  // Counts every change to the bodies (and every step): an answer kept with the count it was
  // given at holds for as long as the count is the same.
  uint64_t changes() const;

  // Queries. `direction` need not be unit length; a zero direction or a distance <= 0 finds
  // nothing. A ray that starts inside a body does not hit that body. Triggers are skipped unless
  // hitTriggers is set.
  std::optional<Hit> rayCast(Vec3 from, Vec3 direction, float maxDistance,
                             uint32_t mask = kAllLayers, BodyId ignore = {},
                             bool hitTriggers = false) const;
  // Every body the ray crosses, nearest first, one hit per body.
  std::vector<Hit> rayCastAll(Vec3 from, Vec3 direction, float maxDistance,
                              uint32_t mask = kAllLayers, BodyId ignore = {},
                              bool hitTriggers = false) const;
  // A sphere swept along the ray; the hit point is on the surface that was hit, and distance is
  // how far the sphere's centre travelled. Skips contacts it is moving away from.
  std::optional<Hit> sphereCast(Vec3 from, float radius, Vec3 direction, float maxDistance,
                                uint32_t mask = kAllLayers, BodyId ignore = {},
                                bool hitTriggers = false) const;
  // User values of the bodies that truly overlap the sphere, in slot order.
  std::vector<uint64_t> overlapSphere(Vec3 center, float radius, uint32_t mask = kAllLayers,
                                      BodyId ignore = {}, bool hitTriggers = false) const;

  std::optional<SweepHit> sweepCapsule(const CapsuleShape& shape, Vec3 from, Vec3 to, uint32_t mask,
                                       BodyId ignore) const final;

  PhysicsCallSink* callSink() const { return calls_; }

 protected:
  // The owner's calls, published by PhysicsWorldDriver below.

  // Called once per fixed physics step. Returns the trigger entries since the last step, each
  // pair once per entry, between a trigger and a body of which at least one is Moving (a static
  // trigger laid against a wall does not go off at load): a body is in a trigger while their shapes
  // truly overlap (touching is not overlapping); it enters again only after it has left. Any other
  // enabled body counts, trigger or not, if its layer is in the trigger's triggerMask. A body
  // removed while inside does not report leaving; added back inside, it enters anew. Ordered by
  // trigger, then by the other body, in slot order.
  std::vector<TriggerEntry> step();

  // From now on every call on this world is told to `calls` (null: to none), which first hears
  // that the world was made; what a bench or test records, never what a game needs.
  void reportCallsTo(PhysicsCallSink* calls);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  PhysicsCallSink* calls_ = nullptr;
};

// The world as the runtime holds it, a fresh one with each scene: the frame steps it, and a
// bench or test has it report its calls. A component gets it as PhysicsWorld, without those.
class PhysicsWorldDriver final : public PhysicsWorld {
 public:
  using PhysicsWorld::PhysicsWorld;
  using PhysicsWorld::reportCallsTo;
  using PhysicsWorld::step;
};

}  // namespace eng
