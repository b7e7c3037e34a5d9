// Every call made on collision worlds, kept so that a session's collision work can be made
// again alone, on a replica world, with none of the code that asked for it (bench/ measures what
// the engine, the kit and the game add above the collision world this way).
//
//   PhysicsCall        one call on a world with its arguments: a body added, removed, moved,
//                      enabled or disabled, a step, or a query
//   PhysicsCallSink    hears every call on the worlds that report to it (PhysicsWorld's
//                      constructor or PhysicsWorldDriver::reportCallsTo; a runtime's through
//                      reportPhysicsCallsTo)
//   replay()           makes a recorded call again on another world
//
// Contracts:
//  - A world announces itself to its sink (worldMade) before the first call the sink hears.
//  - Queries are reported with their arguments only; their answers are not kept.
//  - Replaying a world's calls in order on a fresh world gives it the same bodies under the same
//    ids, so it answers every query as the first one did. replay() throws std::logic_error when
//    an add gives a different id, which means the replica missed a call.
//  - A world without a sink reports nothing; the check is one load of a pointer.
#pragma once

#include <variant>

#include "engine/physics/physics_world.h"

namespace eng {

namespace call {

struct Add {
  BodyDef def;
  BodyId id;  // what the world gave
};
struct Remove {
  BodyId id;
};
struct SetPose {
  BodyId id;
  Vec3 position;
  Quat rotation;
};
struct SetEnabled {
  BodyId id;
  bool enabled;
};
struct Step {};
struct RayCast {
  Vec3 from, direction;
  float maxDistance;
  uint32_t mask;
  BodyId ignore;
  bool hitTriggers;
  bool all;  // rayCastAll
};
struct SphereCast {
  Vec3 from;
  float radius;
  Vec3 direction;
  float maxDistance;
  uint32_t mask;
  BodyId ignore;
  bool hitTriggers;
};
struct OverlapSphere {
  Vec3 center;
  float radius;
  uint32_t mask;
  BodyId ignore;
  bool hitTriggers;
};
struct SweepCapsule {
  CapsuleShape shape;
  Vec3 from, to;
  uint32_t mask;
  BodyId ignore;
};

}  // namespace call

using PhysicsCall =
    std::variant<call::Add, call::Remove, call::SetPose, call::SetEnabled, call::Step,
                 call::RayCast, call::SphereCast, call::OverlapSphere, call::SweepCapsule>;

class PhysicsCallSink {
 public:
  virtual ~PhysicsCallSink() = default;
  virtual void worldMade(const PhysicsWorld& world) = 0;
  virtual void called(const PhysicsWorld& world, const PhysicsCall& call) = 0;
};

void replay(PhysicsWorldDriver& world, const PhysicsCall& call);

}  // namespace eng
