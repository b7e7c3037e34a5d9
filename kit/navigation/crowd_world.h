// The collision world as a crowd member sees it on bare floor (open_floor.h): the floor as a
// level plane, the other members as the upright capsules they walk in, where they stood at the
// end of the last step (where the scene's collision world holds them too), and the player's
// upright capsule where that world holds it, when it is near. A member's step is answered from
// these few, and nothing else of the scene is asked.
//
// Contracts:
// - Made for one member's step reaching `reach` round its feet, from the members near it
//   (Crowd::near) and the player's capsule if given. The members whose capsules come no nearer
//   than that can meet none of the step's sweeps: when few are left, those few are kept aside
//   and the sweeps look at nothing else.
// - sweepCapsule keeps CollisionQueries' contracts. The floor counts when the mask has the world
//   layer, the members when it has the enemy layer, the player when it has the player layer;
//   `ignore` is not looked at, as the member itself is never gathered. A capsule's hit reports
//   user 0.
// - Two upright capsules whose straight parts stand side by side all along a sweep meet as two
//   circles on the ground, which is exact; any other pair is cast by shape_queries.
#pragma once

#include <array>
#include <optional>
#include <span>

#include "engine/physics/collision_queries.h"
#include "engine/physics/shape_queries.h"
#include "kit/navigation/spatial_grid.h"

namespace kit {

class CrowdWorld final : public eng::CollisionQueries {
 public:
  CrowdWorld(float floorY, std::span<const SpatialGrid::Body> others, eng::Vec3 foot, float reach,
             std::optional<SpatialGrid::Body> player = std::nullopt);
  // It looks at members it keeps in itself.
  CrowdWorld(const CrowdWorld&) = delete;
  CrowdWorld& operator=(const CrowdWorld&) = delete;

  // No member nor the player within its reach: nothing but the floor to meet.
  bool alone() const { return alone_; }

  std::optional<eng::SweepHit> sweepCapsule(const eng::CapsuleShape& shape, eng::Vec3 from,
                                            eng::Vec3 to, uint32_t mask,
                                            eng::BodyId ignore) const override;

 private:
  std::optional<eng::SweepHit> floorHit(const eng::CapsuleShape& shape, eng::Vec3 from,
                                        eng::Vec3 motion) const;
  // What one sweep's test of each capsule shares.
  struct Sweep {
    const eng::CapsuleShape& shape;
    eng::Vec3 from, motion;
    float lengthSquared;       // of the motion
    eng::RoundSegment moving;  // the straight part of the swept capsule where it starts
  };
  static std::optional<eng::SweepHit> capsuleHit(const Sweep& sweep,
                                                 const SpatialGrid::Body& other);

  static constexpr size_t kFewWithinReach = 8;

  float floorY_;
  std::array<SpatialGrid::Body, kFewWithinReach> withinReach_;
  std::span<const SpatialGrid::Body> members_;  // those the sweeps look at
  std::optional<SpatialGrid::Body> player_;
  bool alone_ = false;
};

}  // namespace kit
