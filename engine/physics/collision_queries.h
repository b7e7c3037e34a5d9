// The part of the collision world that a moving capsule needs, and nothing more.
//
//   BodyId            handle to a body of a PhysicsWorld: slot index + generation
//   kAllLayers        mask with every layer; layerBit() for one layer
//   CapsuleShape      an upright capsule, or a sphere when it is no taller than it is wide
//   SweepHit          where a swept shape first touches something
//   CollisionQueries  the sweep the capsule mover calls; PhysicsWorld implements it, tests fake it
#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/math.h"

namespace eng {

// A removed body's id stays harmless: its slot's generation moves on, so the old id names nothing.
struct BodyId {
  uint32_t index = 0;
  uint32_t generation = 0;  // 0 never names a body; a default BodyId is "no body"
  bool operator==(const BodyId&) const = default;
};

inline constexpr uint32_t kAllLayers = 0xffffffffu;
// layer is 0..31.
constexpr uint32_t layerBit(int layer) {
  return 1u << layer;
}

// Upright along Y. height is the total height, caps included; anything below 2 * radius counts as
// 2 * radius, which is a sphere.
struct CapsuleShape {
  float radius = 0.5f;
  float height = 2.0f;
};

struct SweepHit {
  float fraction = 1;    // 0..1 of the way from `from` to `to` at which the shape first touches
  Vec3 normal{0, 1, 0};  // unit surface normal at the contact, facing the swept shape
  Vec3 point{0};         // the contact point, on the surface that was hit
  uint64_t user = 0;     // the hit body's user value
};

class CollisionQueries {
 public:
  virtual ~CollisionQueries() = default;

  // First contact of `shape`, its centre carried in a straight line from `from` to `to`, with an
  // enabled non-trigger body whose layer is in `mask`, other than `ignore`.
  // Contracts the mover relies on:
  //  - a contact whose normal does not face against the motion is skipped, so a shape resting on
  //    or against a surface can always move along it or away from it;
  //  - a shape that starts inside a body and moves deeper reports a hit at fraction 0;
  //  - a sweep shorter than 1e-6 reports nothing.
  virtual std::optional<SweepHit> sweepCapsule(const CapsuleShape& shape, Vec3 from, Vec3 to,
                                               uint32_t mask, BodyId ignore) const = 0;
};

}  // namespace eng
