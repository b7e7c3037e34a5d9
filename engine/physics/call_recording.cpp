/*
 * Sends a recorded call to the method matching the type held in the variant, dropping whatever
 * queries and steps return.
 */
#include "engine/physics/call_recording.h"

#include <stdexcept>

namespace eng {
namespace {

struct Replayer {
  PhysicsWorldDriver& world;

  void operator()(const call::Add& c) const {
    // The add has already happened when this throws, so the body stays. With slots 0 and 1 filled,
    // a replica that missed the removal of slot 0 gives {2, 1}, not {0, 2}.
    if (world.add(c.def) != c.id) throw std::logic_error("a replayed add gave another body id");
  }
  void operator()(const call::Remove& c) const { world.remove(c.id); }
  void operator()(const call::SetPose& c) const { world.setPose(c.id, c.position, c.rotation); }
  void operator()(const call::SetEnabled& c) const { world.setEnabled(c.id, c.enabled); }
  void operator()(const call::Step&) const { world.step(); }
  void operator()(const call::RayCast& c) const {
    // The flag keeps the replayed work alike: a first-hit cast can stop early, while rayCastAll
    // casts every near candidate.
    if (c.all) {
      world.rayCastAll(c.from, c.direction, c.maxDistance, c.mask, c.ignore, c.hitTriggers);
    } else {
      world.rayCast(c.from, c.direction, c.maxDistance, c.mask, c.ignore, c.hitTriggers);
    }
  }
  void operator()(const call::SphereCast& c) const {
    world.sphereCast(c.from, c.radius, c.direction, c.maxDistance, c.mask, c.ignore, c.hitTriggers);
  }
  void operator()(const call::OverlapSphere& c) const {
    world.overlapSphere(c.center, c.radius, c.mask, c.ignore, c.hitTriggers);
  }
  void operator()(const call::SweepCapsule& c) const {
    world.sweepCapsule(c.shape, c.from, c.to, c.mask, c.ignore);
  }
};

}  // namespace

void replay(PhysicsWorldDriver& world, const PhysicsCall& call) {
  // Visiting needs an overload for each alternative, so a call type added to PhysicsCall without
  // one fails to compile.
  std::visit(Replayer{world}, call);
}

}  // namespace eng
